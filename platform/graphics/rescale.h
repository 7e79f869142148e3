#pragma once

#include "platform/graphics/image.h"

namespace Tessaril::Platform {

/// An opaque copy of `source` at another size, drawn smoothly into a temporary render target and read back. Throws
/// `std::runtime_error` when the size is out of range or the graphics card fails.
Image Rescale(Image source, int width, int height);

}  // namespace Tessaril::Platform
