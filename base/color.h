#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/numbers.h"

namespace Tessaril::Base {

/// One pixel, in memory order; transparent by default.
struct Color32 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    /// From a constant written 0xAABBGGRR.
    static constexpr Color32 FromPacked(std::uint32_t packed) {
        const auto byte = [packed](int index) { return static_cast<std::uint8_t>(packed >> (8 * index)); };
        return {byte(0), byte(1), byte(2), byte(3)};
    }

    constexpr bool operator==(const Color32&) const = default;
};

/// Channels in 0..1, not premultiplied; transparent by default.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 0;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : R(r), G(g), B(b), A(a) {}
    constexpr explicit Color(Color32 pixel)
        : Color(pixel.R / 255.0f, pixel.G / 255.0f, pixel.B / 255.0f, pixel.A / 255.0f) {}

    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> ParseHtml(std::string_view text);

    /// Each channel clamped, and rounded half to even.
    Color32 ToColor32() const {
        const auto byte = [](float channel) {
            return static_cast<std::uint8_t>(RoundHalfEven(Clamp01(channel) * 255));
        };
        return {byte(R), byte(G), byte(B), byte(A)};
    }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    /// Red, green and blue scaled; the alpha stays.
    constexpr Color Shaded(float factor) const { return {R * factor, G * factor, B * factor, A}; }

    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.R, b.R, t), Lerp(a.G, b.G, t), Lerp(a.B, b.B, t), Lerp(a.A, b.A, t)};
}

namespace Colors {
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{1, 1, 1};
}  // namespace Colors

}  // namespace Tessaril::Base
