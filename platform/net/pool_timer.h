#pragma once

#include <functional>

#include "base/event.h"

namespace Tessaril::Platform {

/// Ticks away from the main thread, and so goes on while the app is paused: at once, then every period. Destroying it
/// waits for a tick under way, and no tick follows. What a tick raises is logged.
class PoolTimer {
public:
    /// Is given the seconds since the timer was made. It must not destroy its own timer.
    using Tick = std::function<void(double elapsed)>;

    PoolTimer(double periodSeconds, Tick tick);
    PoolTimer(const PoolTimer&) = delete;
    PoolTimer& operator=(const PoolTimer&) = delete;

private:
    Subscription _ticking;
};

}  // namespace Tessaril::Platform
