#pragma once

#include <string>

#include "platform/app/host.h"
#include "platform/app/service.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/image.h"

namespace Tessaril::Platform {

namespace Screen {

/// In pixels, at least 1, and the same throughout a frame.
int Width();
int Height();

/// Whether the device may dim and lock while the player does nothing.
void SetSleepAllowed(bool allowed);

/// The picture as far as it is drawn: this frame's after `Wait::EndOfFrame`, the last frame's during a step. Throws
/// `std::runtime_error` when the graphics card fails.
Image Capture();
/// Writes `Capture` to a PNG file. Logs an error and gives false when that fails.
bool SaveCapture(const std::string& path);

}  // namespace Screen

/// Keeps what `Screen` reports.
class ScreenState : public Service<ScreenState> {
public:
    explicit ScreenState(ScreenSize size) : Size(size) {}

    ScreenSize Size;
    /// The scene and the interface both draw into it.
    DrawList Picture;
};

}  // namespace Tessaril::Platform
