#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

#include "base/numbers.h"

namespace Tessaril::Base {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float RadiansPerDegree = Pi / 180;

struct Vec2 {
    float X = 0;
    float Y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : X(x), Y(y) {}

    constexpr float LengthSquared() const { return X * X + Y * Y; }
    float Length() const { return std::sqrt(LengthSquared()); }

    /// The angle from the x axis towards the y axis, in -180..180.
    float Degrees() const { return std::atan2(Y, X) / RadiansPerDegree; }

    /// Of length 1; zero when too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }

    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.X * b.X + a.Y * b.Y;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.X, b.X, t), Lerp(a.Y, b.Y, t)};
}

struct Vec3 {
    float X = 0;
    float Y = 0;
    float Z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    constexpr Vec3(Vec2 xy, float z) : X(xy.X), Y(xy.Y), Z(z) {}

    constexpr Vec2 XY() const { return {X, Y}; }

    constexpr Vec3 operator+(Vec3 other) const { return {X + other.X, Y + other.Y, Z + other.Z}; }
    constexpr Vec3 operator-(Vec3 other) const { return {X - other.X, Y - other.Y, Z - other.Z}; }
    constexpr bool operator==(const Vec3&) const = default;
};

constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.XY(), b.XY(), t), Lerp(a.Z, b.Z, t)};
}

struct Vec2Int {
    int X = 0;
    int Y = 0;

    constexpr bool operator==(const Vec2Int&) const = default;
};

/// The sides are named for the interface, where y grows downwards.
struct Rect {
    float X = 0;
    float Y = 0;
    float Width = 0;
    float Height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : X(x), Y(y), Width(width), Height(height) {}

    static constexpr Rect Around(Vec2 center, float width, float height) {
        return {center.X - width / 2, center.Y - height / 2, width, height};
    }

    constexpr float Right() const { return X + Width; }
    constexpr float Bottom() const { return Y + Height; }
    constexpr Vec2 Origin() const { return {X, Y}; }
    constexpr Vec2 Size() const { return {Width, Height}; }
    constexpr Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }

    /// Also when a size is not a number.
    constexpr bool Empty() const { return !(Width > 0 && Height > 0); }

    /// The left and top edges are inside, the right and bottom ones outside.
    constexpr bool Contains(Vec2 point) const {
        return point.X >= X && point.X < Right() && point.Y >= Y && point.Y < Bottom();
    }

    constexpr bool Overlaps(Rect other) const {
        return other.Right() > X && other.X < Right() && other.Bottom() > Y && other.Y < Bottom();
    }

    constexpr Rect Intersection(Rect other) const {
        const float left = std::max(X, other.X);
        const float top = std::max(Y, other.Y);
        return {left, top, std::max(0.0f, std::min(Right(), other.Right()) - left),
                std::max(0.0f, std::min(Bottom(), other.Bottom()) - top)};
    }

    constexpr Rect Moved(float dx, float dy) const { return {X + dx, Y + dy, Width, Height}; }

    /// Smaller by a margin on every side; a negative margin grows it.
    constexpr Rect Inset(float margin) const { return Inset(margin, margin); }
    constexpr Rect Inset(float dx, float dy) const { return {X + dx, Y + dy, Width - 2 * dx, Height - 2 * dy}; }

    constexpr Rect operator*(float scale) const { return {X * scale, Y * scale, Width * scale, Height * scale}; }
    constexpr bool operator==(const Rect&) const = default;
};

/// A rectangle of whole tiles or pixels.
struct RectInt {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    constexpr int Right() const { return SaturatingAdd(X, Width); }
    constexpr int Bottom() const { return SaturatingAdd(Y, Height); }
    constexpr bool Contains(int x, int y) const { return x >= X && x < Right() && y >= Y && y < Bottom(); }

    /// Has no area when they do not overlap.
    constexpr RectInt Intersection(RectInt other) const {
        const int left = std::max(X, other.X);
        const int top = std::max(Y, other.Y);
        return {left, top, std::max(left, std::min(Right(), other.Right())) - left,
                std::max(top, std::min(Bottom(), other.Bottom())) - top};
    }

    constexpr bool Overlaps(RectInt other) const {
        const RectInt shared = Intersection(other);
        return shared.Width > 0 && shared.Height > 0;
    }

    constexpr bool operator==(const RectInt&) const = default;
};

}  // namespace Tessaril::Base
