/*
 * Paints the minimap's textures in code, pixel by pixel, once per run. Each rounded one goes
 * through `PaintRounded`, which asks `RoundedInside` how deep a pixel lies and lets a function
 * pick the colour from that depth and the height. Those functions test the depth from the edge
 * inwards, so each test relies on the ones before it having returned. Diamonds are plain white
 * masks that get their colour when drawn.
 */
#include "client/world/minimap/minimap_textures.h"

#include <algorithm>

#include "base/random.h"
#include "client/kit/paint.h"
#include "platform/app/run_state.h"

namespace Tessaril::Client::MinimapArt {
namespace {

constexpr Color Ink{0.03f, 0.03f, 0.05f};

/// A pixel of a rounded rectangle.
struct Spot {
    int X;
    int Y;
    float Depth;  ///< From the edge.
    float Rise;   ///< 0 in the bottom row, nearly 1 in the top one.
};

Texture PaintRounded(int width, int height, float radius, const std::function<Color(Spot)>& color) {
    return Paint(width, height, Filter::Bilinear, [&](int x, int y) {
        const float depth = RoundedInside(x, y, width, height, radius);
        // Outside the outline the pixel stays transparent and `color` is not asked, so it can
        // count on a depth of at least 0.
        return depth < 0 ? Color32{} : color({x, y, depth, static_cast<float>(y) / height}).ToColor32();
    });
}

Texture MakeFrame(int size, float radius) {
    return PaintRounded(size, size, radius, [](Spot spot) -> Color {
        if (spot.Depth < 1.5f) return Ink;
        // Steel grows lighter towards the top, as if lit from above.
        if (spot.Depth < 4) return Lerp(Color(0.42f, 0.45f, 0.52f), Color(0.86f, 0.88f, 0.93f), spot.Rise);
        if (spot.Depth < 7) return Lerp(Color(0.18f, 0.2f, 0.26f), Color(0.36f, 0.4f, 0.48f), spot.Rise);
        if (spot.Depth < 8) return {0.04f, 0.05f, 0.08f};
        if (spot.Depth < 9) return {0.55f, 0.6f, 0.7f};
        return {0.06f, 0.07f, 0.12f, 0.97f};
    });
}

Texture MakeParchment(int size) {
    return PaintRounded(size, size, 10, [size](Spot spot) -> Color {
        // Two scales of noise shape the torn edge: broad waves about 11 pixels long and fine tears
        // about 3 long.
        const float waves = PerlinNoise(spot.X * 0.09f + 3.1f, spot.Y * 0.09f + 7.7f);
        const float tears = PerlinNoise(spot.X * 0.31f, spot.Y * 0.31f);
        const float grain = (PerlinNoise(spot.X * 0.6f, spot.Y * 0.6f) - 0.5f) * 0.08f;
        // The width of the paper border in pixels. With both noises at 0.5 on a size of 128 it is
        // (0.03 + 0.05) * 128 = 10.24.
        const float edge = ((waves * 0.7f + tears * 0.3f) * 0.06f + 0.05f) * size;

        if (spot.Depth < 1.2f) return {0.35f, 0.26f, 0.14f};
        if (spot.Depth < edge - 1.5f) return {0.87f + grain, 0.78f + grain, 0.58f + 0.6f * grain};
        if (spot.Depth < edge) return {0.42f, 0.32f, 0.18f, 0.85f};
        // A shadow of 3 pixels that fades inwards: for an edge of 10.24, a depth of 12 has an
        // alpha of 0.35 * (1 - 1.76 / 3), about 0.14.
        if (spot.Depth < edge + 3) return {0.25f, 0.18f, 0.08f, 0.35f * (1 - (spot.Depth - edge) / 3)};
        return Colors::Clear;
    });
}

Texture MakeButton(int size, bool hot) {
    return PaintRounded(size, size, 5, [hot](Spot spot) -> Color {
        if (spot.Depth < 1.2f) return {0.03f, 0.04f, 0.08f};
        if (spot.Depth < 3) return Lerp(Color(0.5f, 0.55f, 0.65f), Color(0.9f, 0.92f, 0.96f), spot.Rise);

        const Color face = hot ? Lerp(Color(0.2f, 0.42f, 0.8f), Color(0.55f, 0.78f, 1), spot.Rise)
                               : Lerp(Color(0.1f, 0.26f, 0.58f), Color(0.36f, 0.6f, 0.95f), spot.Rise);
        // A lighter stripe above the middle; on a button of 32 pixels it covers rows 20 to 23.
        const bool gloss = spot.Rise > 0.62f && spot.Rise < 0.72f;
        return gloss ? Lerp(face, Colors::White, 0.25f) : face;
    });
}

Texture MakeRunePlate(int width, int height) {
    return PaintRounded(width, height, height * 0.5f - 1, [height](Spot spot) -> Color {
        if (spot.Depth < 1.2f) return Ink;
        if (spot.Depth < 2.6f) return {0.66f, 0.7f, 0.78f};

        constexpr int RuneWidth = 8;
        const int column = spot.X % RuneWidth;
        // Each rune is an upright with a short tick at middle height, and every other one has a
        // second upright. In a plate 22 high they fill rows 7 to 15.
        const bool stroke =
            column == 2 || (column == 3 && spot.Y == height / 2) || (column == 5 && spot.X / RuneWidth % 2 == 0);
        if (stroke && spot.Depth > 4 && spot.Rise > 0.3f && spot.Rise < 0.7f) return {0.45f, 0.7f, 0.95f, 0.55f};
        return Lerp(Color(0.06f, 0.07f, 0.12f), Color(0.14f, 0.16f, 0.24f), spot.Rise);
    });
}

Texture MakeDiamond(bool full) {
    constexpr int Size = 32;
    constexpr float Half = Size / 2.0f;
    return Paint(Size, Size, Filter::Bilinear, [full](int x, int y) {
        // The distance from the slanted edge serves as alpha: 0 on the outermost pixels and 1 a
        // pixel further in, which keeps the edge crisp.
        const float inside = Half - (std::abs(x + 0.5f - Half) + std::abs(y + 0.5f - Half));
        return Colors::White.WithAlpha(full || x + y <= Size ? inside : 0).ToColor32();
    });
}

}  // namespace

Textures::Textures()
    : Frame(MakeFrame(64, 15)),
      Parchment(MakeParchment(128)),
      Button(MakeButton(32, false)),
      ButtonHot(MakeButton(32, true)),
      RunePlate(MakeRunePlate(96, 22)),
      Diamond(MakeDiamond(true)),
      DiamondHighlight(MakeDiamond(false)) {}

const Textures& Generated() {
    return RunState<Textures>();
}

// Within a corner's square the distance is taken from the arc, elsewhere from the nearest side,
// and the two agree where they meet. For 64 by 64 with a radius of 15, pixel (0, 0) gives 15 -
// 21.2 = -6.2, (5, 5) gives about 0.9 and (32, 3) gives 3.
float RoundedInside(int x, int y, int width, int height, float radius) {
    const auto fromSide = static_cast<float>(std::min(x, width - 1 - x));
    const auto fromEnd = static_cast<float>(std::min(y, height - 1 - y));
    const Vec2 intoCorner(radius - fromSide, radius - fromEnd);
    return intoCorner.X > 0 && intoCorner.Y > 0 ? radius - intoCorner.Length() : std::min(fromSide, fromEnd);
}

}  // namespace Tessaril::Client::MinimapArt
