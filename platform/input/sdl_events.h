#pragma once

#include <cstdint>

#include "platform/app/host.h"

namespace Tessaril::Platform {

/// Sets how SDL reports input.
void ConfigureSdlInput();

/// Empties SDL's event queue into `events`. `pixels` is the size of the window's picture.
void PollSdlEvents(std::uint32_t windowId, ScreenSize pixels, HostEvents& events);

}  // namespace Tessaril::Platform
