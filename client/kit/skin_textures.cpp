/*
 * Paints the skin's textures pixel by pixel from formulas. The square ones choose a colour by
 * distance to the nearest edge, the round ones by distance from the centre, and the gradients by
 * row. Row 0 is the bottom, so a larger y is nearer the light. The getters hold their result in
 * function-local statics, so the first call pays for the painting and the references stay valid
 * until the program ends.
 */
#include "client/kit/skin_textures.h"

#include "base/random.h"
#include "client/kit/paint.h"

namespace Tessaril::Client::UiSkin {
namespace {

constexpr Color32 StoneShadow{40, 44, 62, 255};

// 0 on the outermost pixels, growing inwards: in a square of 24, pixel (3, 22) gives 1, because
// row 22 is one short of the last.
int EdgeDistance(int x, int y, int size) {
    return std::min({x, y, size - 1 - x, size - 1 - y});
}

Color32 Steel(std::uint8_t grey, int blueness) {
    return {grey, grey, Saturate<std::uint8_t>(grey + blueness), 255};
}

// The shadow lies along the top and left and the light along the bottom and right, the reverse of
// Frame, so the square looks sunken. Shadow is tested first and therefore wins the two corners
// where both would apply.
Texture Inset(int size, Color32 fill, Color32 shadow, Color32 light) {
    return Paint(size, size, Filter::Point, [=](int x, int y) {
        if (EdgeDistance(x, y, size) == 0) return Outline;
        if (y == size - 2 || x == 1) return shadow;
        return x == size - 2 || y == 1 ? light : fill;
    });
}

Texture VerticalGradient() {
    return Paint(1, 16, Filter::Point, [](int, int y) {
        const float grey = y < 12 ? 0.62f + 0.3f * y / 12 : 1;
        return Color(grey, grey, grey).ToColor32();
    });
}

// Two outlines with a silver line between them take up three pixels on each side, which is the
// border Bar slices with. The rest is clear, so a fill drawn earlier shows through.
Texture BarFrameTexture() {
    return Paint(12, 12, Filter::Point, [](int x, int y) {
        const int depth = EdgeDistance(x, y, 12);
        if (depth == 1) return y == 10 ? ThSilver : ThSilverMid;
        return depth <= 2 ? Outline : Clear;
    });
}

Texture Ring(int size) {
    return PaintAroundCenter(size, Filter::Point, [size](Vec2 offset, float center) {
        const float r = offset.Length();
        // From the inside out: a translucent well, a steel band five pixels wide, one pixel of
        // outline, then nothing.
        if (r <= center - 6) return Color32{10, 12, 16, 120};
        if (r > center - 1) return r <= center ? Outline : Clear;
        return Steel(Truncated((0.55f + 0.45f * (offset.Y + center) / (size - 1)) * 150 + 40), 10);
    });
}

Texture Sphere(int size) {
    return PaintAroundCenter(size, Filter::Point, [](Vec2 offset, float center) {
        const float r = offset.Length();
        if (r > center - 1) return r <= center ? Outline : Clear;
        const Vec2 highlight(-0.35f * center, 0.35f * center);
        // Grey is 220 at the highlight, up and to the left, and about 80 at the opposite rim. The
        // falloff length of 1.6 exceeds the longest distance inside the disc, about 1.5, so the
        // shading never flattens out.
        return Steel(Truncated(Clamp01(1 - Distance(offset, highlight) / (1.6f * center)) * 150 + 70), 12);
    });
}

Texture CircleTexture(int size) {
    return PaintAroundCenter(size, Filter::Bilinear, [](Vec2 offset, float center) {
        // Alpha falls from full to zero over the last pixel of the radius, which smooths the edge:
        // half a pixel inside it is 127.
        return Color32{255, 255, 255, Truncated(255 * Clamp01(center - offset.Length()))};
    });
}

Texture NightOverlayTexture() {
    return Paint(1, 64, Filter::Bilinear, [](int, int y) {
        // Divided by 63, not 64, so that the top row reaches exactly 1. Alpha rises from 107 at
        // the bottom to 219 at the top.
        const float t = y / 63.0f;
        return Color32{10, 14, Truncated(38 + 20 * t), Truncated(255 * (0.42f + 0.44f * t * t))};
    });
}

Texture VignetteTexture(int size) {
    return PaintAroundCenter(size, Filter::Bilinear, [](Vec2 offset, float center) {
        // Clear up to 0.45 of the half size. Alpha is about 45% at the middle of a side and
        // reaches full before the corners, which lie at about 1.41.
        const float outwards = Clamp01((offset / center).Length() - 0.45f) / 0.97f;
        return Color32{0, 0, 6, Truncated(255 * Clamp01(1.4f * outwards * outwards))};
    });
}

Texture LumoTexture(int size) {
    struct Crater {
        Vec2 Offset;
        float Radius = 0;
    };

    const float radius = 0.27f * size;
    std::array<Crater, 6> craters;
    // The fixed seed gives the same craters in every run. The order of the draws matters too:
    // swapping or adding one changes the picture.
    Random random(7);
    for (Crater& crater : craters) {
        crater.Offset.X = radius * (random.NextDouble() - 0.5) * 1.2;
        crater.Offset.Y = radius * (random.NextDouble() - 0.5) * 1.2;
        crater.Radius = radius * (random.NextDouble() * 0.15 + 0.1);
    }

    // Captures the craters by reference, so the painting must be finished before this function
    // returns.
    return PaintAroundCenter(size, Filter::Bilinear, [&](Vec2 offset, float center) {
        if (const float r = offset.Length(); r > radius) {
            const float halo = Clamp01(1 - (r - radius) / (center - radius));
            return Color(0.75f, 0.82f, 1, 0.38f * halo * halo).ToColor32();
        }
        float light = 0.86f + 0.14f * Clamp01((offset.X - offset.Y) / (1.4f * radius) + 0.5f);
        // Each crater darkens by up to 0.07 at its middle and not at all beyond its radius;
        // overlapping craters add up.
        for (const Crater& crater : craters)
            light -= 0.07f * Clamp01(1 - Distance(offset, crater.Offset) / crater.Radius);
        return Color(0.95f, 0.93f, 0.82f).Shaded(light).ToColor32();
    });
}

}  // namespace

Texture Frame(int size, Color32 rim, Color32 light, Color32 dark, Color32 fill, int rimWidth) {
    return Paint(size, size, Filter::Point, [=](int x, int y) {
        const int last = size - 1;
        const int depth = EdgeDistance(x, y, size);
        if ((x == 0 || x == last) && (y == 0 || y == last)) return Clear;
        // With a rim width of 3, depth 0 is outline, 1 the bevel, 2 and 3 the rim, 4 the inner
        // outline, and the fill starts at 5. A slicing border must cover those five pixels to keep
        // the rim unstretched.
        if (depth == 0 || depth == rimWidth + 1) return Outline;
        if (depth == 1) return x <= rimWidth || last - y <= rimWidth ? light : dark;
        return depth <= rimWidth ? rim : fill;
    });
}

const Texture& Slot() {
    static const Texture texture = Inset(24, {12, 15, 28, 245}, {5, 7, 14, 245}, {78, 88, 120, 245});
    return texture;
}

const Texture& SlotSelected() {
    static const Texture texture = Inset(24, {26, 28, 40, 245}, {10, 10, 16, 245}, ThGold);
    return texture;
}

const Texture& Panel() {
    static const Texture texture = Frame(32, ThSilverMid, ThSilver, ThSilverDark, {18, 22, 38, 238}, 3);
    return texture;
}

// Both variants are painted on the first call, whichever is asked for.
const Texture& StoneBar(bool selected) {
    static const Texture plain = Frame(24, ThSilverDark, ThSilverMid, StoneShadow, {28, 34, 58, 245}, 2);
    static const Texture gold = Frame(24, ThGold, ThGoldLight, ThGoldDark, {52, 46, 30, 245}, 2);
    return selected ? gold : plain;
}

const Texture& StoneSlot(bool selected) {
    static const Texture plain = Frame(24, ThSilverDark, ThSilverMid, StoneShadow, {10, 13, 24, 250}, 3);
    static const Texture gold = Frame(24, ThGold, ThGoldLight, ThGoldDark, {40, 34, 20, 250}, 3);
    return selected ? gold : plain;
}

const Texture& BarFrame() {
    static const Texture texture = BarFrameTexture();
    return texture;
}

const Texture& Gradient() {
    static const Texture texture = VerticalGradient();
    return texture;
}

const Texture& Circle() {
    static const Texture texture = CircleTexture(64);
    return texture;
}

const Texture& JoystickBase() {
    static const Texture texture = Ring(64);
    return texture;
}

const Texture& JoystickKnob() {
    static const Texture texture = Sphere(48);
    return texture;
}

const Texture& NightOverlay() {
    static const Texture texture = NightOverlayTexture();
    return texture;
}

const Texture& Lumo() {
    static const Texture texture = LumoTexture(128);
    return texture;
}

const Texture& Vignette() {
    static const Texture texture = VignetteTexture(64);
    return texture;
}

}  // namespace Tessaril::Client::UiSkin
