#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/application.h"
#include "platform/app/host.h"

namespace Tessaril::Platform {

/// The facts of this build and this device.
AppInfo DescribeApp(std::vector<std::string> arguments);

/// "2400x1080". None for any other form, or a side outside 1 to `Image::MaxSide`.
std::optional<ScreenSize> ParseScreenSize(std::string_view text);

enum class Output : bool {
    Window,
    /// Nothing is shown and no display is needed: the app saves captures.
    ImageFile,
};

/// The whole life of the program, for `main`: opens the window (of the size after "-screenSize"), lets `load` make the
/// first scene objects, and runs frames until the app quits. Gives the exit code; 1, with the reason logged, when it
/// cannot start.
int Launch(AppInfo info, Output output, const std::function<void()>& load);

}  // namespace Tessaril::Platform
