#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/fwd.h"

namespace Tessaril::Platform {

/// 8-bit RGBA pixels in main memory, with straight alpha. Row 0 is the bottom row as displayed.
class Image {
public:
    static constexpr int MaxSide = 8192;

    Image() = default;
    /// A side that is negative or over `MaxSide` is logged as an error and gives an empty image.
    Image(int width, int height, Color32 fill = {0, 0, 0, 0});

    Image(const Image&) = default;
    Image& operator=(const Image&) = default;
    /// What was moved from is empty, in its size too.
    Image(Image&& other) noexcept { *this = std::move(other); }
    Image& operator=(Image&& other) noexcept;
    ~Image() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _pixels.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }

    /// `y` counts from the bottom. Rows and pixels must lie inside the image.
    std::span<Color32> Row(int y) { return Pixels().subspan(Index(0, y), static_cast<std::size_t>(_width)); }
    std::span<const Color32> Row(int y) const {
        return Pixels().subspan(Index(0, y), static_cast<std::size_t>(_width));
    }
    Color32& At(int x, int y) { return _pixels[Index(x, y)]; }
    Color32 At(int x, int y) const { return _pixels[Index(x, y)]; }

    /// Swaps top and bottom, for pixels that came or must go top row first.
    void FlipRows();

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

}  // namespace Tessaril::Platform
