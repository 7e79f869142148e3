#pragma once

#include <functional>

#include "base/geometry.h"

namespace Tessaril::Client {

/// Records a rectangle as part of the interface, so that a press on it never reaches the world, and hands it back.
using UiFunction = std::function<Rect(Rect)>;

}  // namespace Tessaril::Client
