#include "platform/scene/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/app/screen.h"

namespace Tessaril::Platform {
namespace {

/// The camera's projection, in doubles: far from the origin a float cannot say whether two chunks' edges coincide.
struct View {
    double EyeX;
    double EyeY;
    double PixelsPerUnit;
    double Width;
    double Height;
};

/// A screen of odd size puts every edge on an exact half, where the least error would decide the rounding. Tipping
/// slightly earlier makes all of them go the same way.
double SnapToPixel(double value) {
    return std::floor(value + 0.5 + 1.0 / 64);
}

/// None when no part of the sprite is on the screen.
std::optional<Quad> Project(const SpriteRenderer& renderer, const Placement& placement, const View& view) {
    const Sprite& sprite = renderer.Sprite;
    const double unitsPerPixel = static_cast<double>(placement.Scale) / sprite.PixelsPerUnit;
    const double radians = placement.Rotation * std::numbers::pi / 180;
    const double cosine = radians == 0 ? 1 : std::cos(radians);
    const double sine = radians == 0 ? 0 : std::sin(radians);
    // With its corners on the pixel grid, pixel art at a whole scale is exact and neighbours leave no seam.
    const bool snaps = sprite.Source.Filtering() == Filter::Point && std::fmod(placement.Rotation, 90.0f) == 0;
    const Rect uv = sprite.Uv();
    const auto tint = renderer.Tint.ToColor32();

    const auto corner = [&](float right, float up) {
        const double localX = (right - sprite.Pivot.X) * sprite.Area.Width * unitsPerPixel;
        const double localY = (up - sprite.Pivot.Y) * sprite.Area.Height * unitsPerPixel;
        const double worldX = placement.Position.X + (localX * cosine - localY * sine);
        const double worldY = placement.Position.Y + (localX * sine + localY * cosine);
        const double x = view.Width / 2 + (worldX - view.EyeX) * view.PixelsPerUnit;
        const double y = view.Height / 2 - (worldY - view.EyeY) * view.PixelsPerUnit;
        return Vertex{static_cast<float>(snaps ? SnapToPixel(x) : x), static_cast<float>(snaps ? SnapToPixel(y) : y),
                      tint, std::clamp(uv.X + right * uv.Width, 0.0f, 1.0f),
                      std::clamp(uv.Y + up * uv.Height, 0.0f, 1.0f)};
    };
    const Quad quad{corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)};

    const auto [left, right] = std::minmax({quad[0].X, quad[1].X, quad[2].X, quad[3].X});
    const auto [top, bottom] = std::minmax({quad[0].Y, quad[1].Y, quad[2].Y, quad[3].Y});
    const bool onScreen =
        std::isfinite(right - left + bottom - top) && right > 0 && bottom > 0 && left < view.Width && top < view.Height;
    return onScreen ? std::optional(quad) : std::nullopt;
}

}  // namespace

SpriteRenderer::SpriteRenderer(Platform::Sprite sprite, int sortingOrder)
    : Sprite(std::move(sprite)), SortingOrder(sortingOrder) {
    SpritePainter::Current().Register(*this);
}

SpriteRenderer::~SpriteRenderer() {
    SpritePainter::Current().Unregister(*this);
}

void SpritePainter::Register(SpriteRenderer& renderer) {
    renderer._slot = _renderers.size();
    renderer._serial = _nextSerial++;
    _renderers.push_back(&renderer);
}

void SpritePainter::Unregister(const SpriteRenderer& renderer) {
    _renderers.back()->_slot = renderer._slot;
    _renderers[renderer._slot] = _renderers.back();
    _renderers.pop_back();
}

void SpritePainter::Paint(const Camera& camera, DrawList& list) {
    const Vec3 eye = camera.Object().Position();
    const View view{eye.X, eye.Y, camera.PixelsPerUnit(), static_cast<double>(Screen::Width()),
                    static_cast<double>(Screen::Height())};

    _visible.clear();
    for (const SpriteRenderer* renderer : _renderers) {
        if (!renderer->Enabled || !renderer->Sprite || !(renderer->Tint.A > 0)) continue;
        const Placement placement = renderer->Object().WorldPlacement();
        // A depth that is not a number would leave the sort without an order.
        if (std::isnan(placement.Position.Z)) continue;
        if (const auto quad = Project(*renderer, placement, view)) {
            _visible.push_back({renderer, placement.Position.Z, *quad});
        }
    }

    std::ranges::sort(_visible, {}, [](const Visible& sprite) {
        return std::tuple(sprite.Owner->SortingOrder, -sprite.Z, sprite.Owner->_serial);
    });
    for (const Visible& sprite : _visible) list.Append(sprite.Owner->Sprite.Source, 1)[0] = sprite.Corners;
}

}  // namespace Tessaril::Platform
