#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "base/geometry.h"
#include "platform/graphics/texture.h"

// Making textures in code, from a formula or from rows of letters.

namespace Tessaril::Client {

/// A texture whose pixel (x, y) is `pixel(x, y)`, y counting from the bottom.
template <class Pixel>
Texture Paint(int width, int height, Filter filter, const Pixel& pixel) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.At(x, y) = pixel(x, y);
    }
    return Texture(std::move(image), filter);
}

/// A square texture whose `pixel` is given its offset from the centre, and the centre's distance from the edge pixels.
template <class Pixel>
Texture PaintAroundCenter(int size, Filter filter, const Pixel& pixel) {
    const float center = (size - 1) / 2.0f;
    return Paint(size, size, filter, [&](int x, int y) { return pixel(Vec2(x - center, y - center), center); });
}

/// A channel from a real in 0..255, cut towards zero.
inline std::uint8_t Truncated(float channel) {
    return Saturate<std::uint8_t>(channel);
}

inline constexpr int IconSize = 16;

/// A pixel-art icon from its top row down, one letter a colour. Rows may be short or missing.
using IconRows = std::array<std::string_view, IconSize>;

struct IconLetter {
    char Letter;
    Color32 Pixel;
};

/// Letters that `palette` lacks are transparent.
Texture PaintIcon(const IconRows& rows, std::span<const IconLetter> palette);

}  // namespace Tessaril::Client
