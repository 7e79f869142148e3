#pragma once

#include "base/bytes.h"
#include "platform/graphics/texture.h"

namespace Tessaril::Client {

/// A picture of the game that the player may attach to a ticket.
struct SupportScreenshot {
    Bytes Jpeg{};  ///< Empty when there is nothing to attach.
    Texture Thumbnail{};

    bool Exists() const { return !Jpeg.empty(); }
};

/// The best of four sizes and qualities that the service accepts, and a thumbnail even when it accepts none. Raises
/// when scaling or encoding fails.
SupportScreenshot EncodeScreenshot(const Image& source);

}  // namespace Tessaril::Client
