#include "platform/graphics/image.h"

#include <algorithm>

#include "base/log.h"

namespace Tessaril::Platform {

Image::Image(int width, int height, Color32 fill) {
    if (width < 0 || height < 0 || width > MaxSide || height > MaxSide) {
        Log::Error("[Tessaril] Tamanho de imagem inválido: {}x{}", width, height);
        return;
    }
    if (width == 0 || height == 0) return;
    _width = width;
    _height = height;
    // Zeroing becomes one memset, where a fill goes pixel by pixel; the large images all start transparent.
    _pixels.resize(Index(0, height));
    if (fill != Color32{}) std::ranges::fill(_pixels, fill);
}

Image& Image::operator=(Image&& other) noexcept {
    _width = std::exchange(other._width, 0);
    _height = std::exchange(other._height, 0);
    _pixels = std::exchange(other._pixels, {});
    return *this;
}

void Image::FlipRows() {
    for (int y = 0; y < _height / 2; ++y) std::ranges::swap_ranges(Row(y), Row(_height - 1 - y));
}

}  // namespace Tessaril::Platform
