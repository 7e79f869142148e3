#pragma once

#include <optional>

#include "base/bytes.h"
#include "platform/graphics/image.h"

namespace Tessaril::Platform {

/// Reads a PNG or a JPEG. One that is damaged, or over `Image::MaxSide` a side, is logged as an error and gives none.
std::optional<Image> DecodeImage(ByteSpan bytes);

/// The encoders throw `std::runtime_error` when they fail, as they do for an empty image.
Bytes EncodePng(const Image& image);
/// `quality` runs from 1 to 100. Alpha is dropped.
Bytes EncodeJpeg(const Image& image, int quality);

}  // namespace Tessaril::Platform
