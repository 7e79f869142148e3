#pragma once

#include <functional>

#include "base/event.h"

namespace Tessaril::Platform {

/// `Host::Repeat` on the real clock, with a thread of its own.
[[nodiscard]] Subscription RepeatOnThread(double periodSeconds, std::function<void(double)> tick);

}  // namespace Tessaril::Platform
