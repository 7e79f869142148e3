#pragma once

#include <utility>

#include "base/geometry.h"
#include "platform/graphics/texture.h"

namespace Tessaril::Platform {

/// Points of a sprite, as fractions of its size from its bottom-left corner.
namespace Pivot {
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 BottomCenter{0.5f, 0};
}  // namespace Pivot

/// A rectangle cut from a texture, with the point it hangs by. A cheap value; a default-made one is "none".
struct Sprite {
    Texture Source{};
    /// Pixels from the texture's bottom-left corner.
    Rect Area{};
    Vec2 Pivot = Platform::Pivot::Center;
    float PixelsPerUnit = 1;

    static Sprite Whole(Texture texture, Vec2 pivot, float pixelsPerUnit) {
        const Rect area{0, 0, static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
        return {std::move(texture), area, pivot, pixelsPerUnit};
    }

    explicit operator bool() const { return static_cast<bool>(Source); }
    bool operator==(const Sprite&) const = default;

    /// `Area` as texture coordinates.
    Rect Uv() const {
        if (!Source) return {};
        const auto width = static_cast<float>(Source.Width());
        const auto height = static_cast<float>(Source.Height());
        return {Area.X / width, Area.Y / height, Area.Width / width, Area.Height / height};
    }
};

}  // namespace Tessaril::Platform
