#pragma once

#include <algorithm>

#include "base/color.h"
#include "base/fwd.h"
#include "base/geometry.h"

namespace Tessaril::Platform::Gui {

/// An upright rectangle by its edges, the handier form for clipping.
struct Box {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    static Box Of(Rect rect) { return {rect.X, rect.Y, rect.Right(), rect.Bottom()}; }
    Rect ToRect() const { return {Left, Top, Right - Left, Bottom - Top}; }

    /// Also true when an edge is not a number.
    bool IsEmpty() const { return !(Left < Right && Top < Bottom); }
    bool Contains(Vec2 point) const { return point.X >= Left && point.X < Right && point.Y >= Top && point.Y < Bottom; }
    bool Contains(const Box& other) const {
        return other.Left >= Left && other.Right <= Right && other.Top >= Top && other.Bottom <= Bottom;
    }
    Box Moved(Vec2 by) const { return {Left + by.X, Top + by.Y, Right + by.X, Bottom + by.Y}; }
    Box Scaled(float by) const { return {Left * by, Top * by, Right * by, Bottom * by}; }
    Box Union(const Box& other) const {
        return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
                std::max(Bottom, other.Bottom)};
    }
    Box Intersection(const Box& other) const {
        if (other.IsEmpty()) return {};
        const Box shared{std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                         std::min(Bottom, other.Bottom)};
        return shared.IsEmpty() ? Box{} : shared;
    }

    bool operator==(const Box&) const = default;
};

/// Whether a rectangle is finite and not negative.
bool IsSound(Rect rect);

/// From interface units to screen pixels: a uniform scale, then a rotation, then a move.
struct ViewTransform {
    float Scale = 1;
    float Cos = 1;
    float Sin = 0;
    Vec2 Origin = {};

    bool IsUpright() const { return Sin == 0 && Cos > 0; }
    /// The screen position of an offset from the origin that is already in pixels.
    Vec2 Place(Vec2 pixels) const {
        return {Origin.X + pixels.X * Cos - pixels.Y * Sin, Origin.Y + pixels.X * Sin + pixels.Y * Cos};
    }
    Vec2 Apply(Vec2 point) const { return Place({point.X * Scale, point.Y * Scale}); }
    Vec2 Invert(Vec2 screen) const;
    /// The upright box around the corners of `pixels`, each placed.
    Box PlaceBox(const Box& pixels) const;
    /// The upright box around the transformed rectangle; empty when `rect` is negative or not finite.
    Box Bounds(Rect rect) const;
};

/// All that the scopes change.
struct ViewState {
    ViewTransform Transform = {};
    Box Clip = {};  ///< In screen pixels.
    Color Tint = Colors::White;
    bool Enabled = true;

    /// Narrows the clip to `rect`.
    void ClipTo(Rect rect) { Clip = Clip.Intersection(Transform.Bounds(rect)); }
    void MoveOrigin(Vec2 to) { Transform.Origin = Transform.Apply(to); }
};

}  // namespace Tessaril::Platform::Gui
