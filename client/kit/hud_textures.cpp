/*
 * Paints the widgets' textures pixel by pixel in code. The shapes work out a pixel's colour from
 * its distance to an edge, an axis or the centre, and the icons take it from letters. The public
 * functions keep the results in function-local statics, so the cost of painting falls on the first
 * call that needs a texture, and the returned references stay valid until the program ends.
 */
#include "client/kit/hud_textures.h"

#include "client/kit/paint.h"
#include "client/kit/skin_palette.h"

namespace Tessaril::Client::Hud {
namespace {

constexpr Color32 Ink{8, 10, 20, 255};
constexpr Color32 Lumostone{170, 214, 255, 255};

constexpr int PieSteps = 36;

struct FrameColors {
    Color32 Light;
    Color32 Dark;
    Color32 Middle;
    Color32 InnerLine;
    Color32 GemArms;
};

Texture MakeFrame(bool hot) {
    using namespace UiSkin;
    constexpr int Last = 39;
    const FrameColors colors = hot ? FrameColors{ThGoldLight, ThGoldDark, ThGold, Lumostone, ThGoldLight}
                                   : FrameColors{ThSilver, ThSilverDark, ThSilverMid, ThGold, ThGold};

    return Paint(Last + 1, Last + 1, Filter::Point, [&](int x, int y) {
        const int fromSide = std::min(x, Last - x);
        const int fromEnd = std::min(y, Last - y);
        // Folding both axes lets one formula serve all four corners. The gem sits 5 pixels in from
        // both edges, with its four neighbours as arms; it is tested first, or the bands below
        // would paint over it.
        const int fromGem = std::abs(fromSide - 5) + std::abs(fromEnd - 5);
        if (fromGem <= 1) return fromGem == 0 ? Lumostone : colors.GemArms;

        // The depth counts the bands inwards: 0 and 3 are ink, 1 is the lit edge, 2 the middle
        // tone, 4 the inner line, and the fill follows. Pixel (1, 1) has depth -1 and is cut away,
        // while (0, 3) has 0.
        const int depth = std::min({fromSide, fromEnd, fromSide + fromEnd - 3});  // The sum cuts the corners.
        if (depth < 0) return Clear;
        if (depth == 0 || depth == 3) return Ink;
        // The limits take in the cut corners, where this band reaches 3 pixels in: (3, 1) has
        // depth 1.
        if (depth == 1) return y >= 36 || x <= 3 ? colors.Light : colors.Dark;
        if (depth <= 4) return depth == 2 ? colors.Middle : colors.InnerLine;

        const float t = static_cast<float>(y) / Last;
        return Color32{Truncated(15 + 19 * t), Truncated(18 + 24 * t), Truncated(32 + 38 * t), 238};
    });
}

Texture MakeShadow(int size) {
    // Gives 0 in the flat core and 1 at the edge. At size 64 the core starts 24.3 pixels in, so
    // the 24-pixel slices of `Shadow` hold the fade and leave even colour in the middle.
    const auto beyondCore = [size](float offset) {
        return std::max(0.0f, std::abs(offset) - 0.12f * size) / (0.38f * size);
    };
    return PaintAroundCenter(size, Filter::Bilinear, [&](Vec2 offset, float) {
        const float strength = 1 - Clamp01(Vec2(beyondCore(offset.X), beyondCore(offset.Y)).Length());
        return Color(0, 0, 0.03f, 0.45f * strength * strength).ToColor32();
    });
}

/// `radius` is 1 at the ring's edge; `height` runs from 0 at the bottom to 1 at the top.
Color RingColor(float radius, float height, bool hot, bool dim) {
    // Bands from the centre outwards: the disc to 0.76, a thin line to 0.81, the rim to 0.95, then
    // a dark edge.
    if (radius <= 0.76f) {
        const float light = Clamp01(0.55f + 0.45f * height - 0.35f * radius);
        return Color(0.06f + 0.14f * light, 0.07f + 0.18f * light, 0.13f + 0.29f * light).Shaded(dim ? 0.75f : 1);
    }
    if (radius <= 0.81f) return hot ? Color(1, 0.92f, 0.6f) : Color(0.89f, 0.73f, 0.38f);
    if (radius > 0.95f) return {0.03f, 0.04f, 0.08f};

    const float light = Clamp01(0.45f + 0.55f * height);
    const Color rim = hot ? Color(0.55f + 0.45f * light, 0.40f + 0.46f * light, 0.12f + 0.38f * light)
                          : Color(0.30f + 0.56f * light, 0.33f + 0.57f * light, 0.43f + 0.55f * light);
    // Adding 0.5 and halving moves the rim halfway to mid grey: 0.86 becomes 0.68.
    return dim ? Color(rim.R + 0.5f, rim.G + 0.5f, rim.B + 0.5f).Shaded(0.5f) : rim;
}

Texture MakeRing(bool hot, bool dim) {
    return PaintAroundCenter(128, Filter::Bilinear, [=](Vec2 offset, float center) {
        const Vec2 unit = offset / center;
        const float alpha = (1 - unit.Length()) * center * 0.9f + 0.5f;
        return RingColor(unit.Length(), (unit.Y + 1) / 2, hot, dim).WithAlpha(alpha).ToColor32();
    });
}

Texture MakePie(int size, float fraction) {
    return PaintAroundCenter(size, Filter::Bilinear, [=](Vec2 offset, float center) {
        const float radius = offset.Length() / center;
        // With X and Y swapped the angle starts at the top and grows clockwise: right is 0.25. The
        // left side comes out negative, and adding a turn makes -0.25 into 0.75.
        float turn = std::atan2(offset.X, offset.Y) / (2 * Pi);
        if (turn < 0) turn += 1;
        if (radius > 1 || turn > fraction) return UiSkin::Clear;
        return Color(0, 0, 0.02f, 0.62f * Clamp01(center * (1 - radius))).ToColor32();
    });
}

Texture MakeCapsule(int width, int height) {
    const float radius = height / 2.0f;
    return Paint(width, height, Filter::Bilinear, [=](int x, int y) {
        const Vec2 pixel(x + 0.5f, y + 0.5f);
        // The nearest point on the line between the two end centres, so that one distance test
        // gives both the round ends and the straight middle.
        const Vec2 onAxis(Clamp(pixel.X, radius, width - radius), radius);
        return Colors::White.WithAlpha(radius - Distance(pixel, onAxis) + 0.5f).ToColor32();
    });
}

Texture UiSkinIcon(const IconRows& rows) {
    // A letter that is added to the pictures below needs a colour here.
    static constexpr std::array<IconLetter, 4> Letters{
        {{'b', {150, 100, 56, 255}}, {'k', Ink}, {'w', {236, 240, 248, 255}}, {'y', {232, 190, 80, 255}}}};
    return PaintIcon(rows, Letters);
}

// clang-format off
constexpr IconRows DovePixels{
    "",
    "..........kk....",
    ".........kwwk...",
    "...kk...kwwwyk..",
    "..kwwk..kwwwk...",
    "..kwwwk.kwwk....",
    "...kwwwkkwwk....",
    "....kwwwwwwwk...",
    "...kwwwwwwwwwk..",
    "..kwwwwwwwwwk...",
    ".kwwkkwwwwwk....",
    ".kk...kkkkk.....",
};

constexpr IconRows SwordsPixels{
    "kk............kk",
    "kwk..........kwk",
    ".kwk........kwk.",
    "..kwk......kwk..",
    "...kwk....kwk...",
    "....kwk..kwk....",
    ".....kwkkwk.....",
    "......kwwk......",
    "......kwwk......",
    ".....kwkkwk.....",
    "..kkkwk..kwkkk..",
    "..kyyk....kyyk..",
    "..kyk......kyk..",
    ".kbk........kbk.",
    "kbk..........kbk",
    "kk............kk",
};
// clang-format on

}  // namespace

const Texture& FrameTexture(bool hot) {
    static const Texture silver = MakeFrame(false);
    static const Texture gold = MakeFrame(true);
    return hot ? gold : silver;
}

const Texture& ShadowTexture() {
    static const Texture texture = MakeShadow(64);
    return texture;
}

const Texture& CapsuleTexture() {
    static const Texture texture = MakeCapsule(32, 16);
    return texture;
}

const Texture& RingTexture(bool hot, bool dim) {
    static const Texture silver = MakeRing(false, false);
    static const Texture gold = MakeRing(true, false);
    static const Texture faded = MakeRing(false, true);
    return hot ? gold : dim ? faded : silver;
}

const Texture& PieTexture(float fraction) {
    static std::array<Texture, PieSteps> pies;
    // A fraction of 0.51 gives 18.36 and so step 19. The lower limit keeps 0 from indexing before
    // the array. A pie is painted once for its step and then reused.
    const int step = Clamp(CeilToInt(fraction * PieSteps), 1, PieSteps);
    Texture& pie = pies[step - 1];
    if (!pie) pie = MakePie(64, static_cast<float>(step) / PieSteps);
    return pie;
}

const Texture& IconDove() {
    static const Texture texture = UiSkinIcon(DovePixels);
    return texture;
}

const Texture& IconSwords() {
    static const Texture texture = UiSkinIcon(SwordsPixels);
    return texture;
}

}  // namespace Tessaril::Client::Hud
