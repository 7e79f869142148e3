/*
 * Maps points and boxes between interface units and screen pixels, for clipping and pointer tests.
 */
#include "platform/gui/view_state.h"

#include <cmath>

namespace Tessaril::Platform::Gui {

bool IsSound(Rect rect) {
    // One NaN or infinity spoils the whole sum, so a single test covers all four values.
    return rect.Width >= 0 && rect.Height >= 0 && std::isfinite(rect.X + rect.Y + rect.Width + rect.Height);
}

Vec2 ViewTransform::Invert(Vec2 screen) const {
    const float x = screen.X - Origin.X;
    const float y = screen.Y - Origin.Y;
    return {(x * Cos + y * Sin) / Scale, (y * Cos - x * Sin) / Scale};
}

Box ViewTransform::PlaceBox(const Box& pixels) const {
    if (IsUpright()) return pixels.Moved(Origin);

    // At a quarter turn, with Cos 0 and Sin 1, a 10 by 4 box at the origin spans -4 to 0 across
    // and 0 to 10 down.
    const auto corner = [this](float x, float y) {
        const Vec2 point = Place({x, y});
        return Box{point.X, point.Y, point.X, point.Y};
    };
    return corner(pixels.Left, pixels.Top)
        .Union(corner(pixels.Right, pixels.Top))
        .Union(corner(pixels.Right, pixels.Bottom))
        .Union(corner(pixels.Left, pixels.Bottom));
}

Box ViewTransform::Bounds(Rect rect) const {
    return IsSound(rect) ? PlaceBox(Box::Of(rect).Scaled(Scale)) : Box{};
}

}  // namespace Tessaril::Platform::Gui
