#pragma once

#include <functional>

#include "shared/protocol/frame.h"

namespace Tessaril::Client {

/// What the heads-up display asks of the application. The pause menu has closed before any of its three is called.
struct HudHooks {
    SendFunction Send;
    std::function<void()> OpenSupport;
    std::function<void()> SwitchCharacter;
    std::function<void()> Logout;
};

}  // namespace Tessaril::Client
