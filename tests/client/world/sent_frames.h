/*
 * Lets GoogleTest print frames; it finds PrintTo by argument-dependent lookup, hence the namespace
 * of Frame.
 */
#pragma once

#include <ostream>
#include <vector>

#include "shared/protocol/frame.h"

namespace Tessaril::Shared {

void PrintTo(const Frame& frame, std::ostream* out);

}  // namespace Tessaril::Shared

namespace Tessaril::Testing {

using Frames = std::vector<Shared::Frame>;

}  // namespace Tessaril::Testing
