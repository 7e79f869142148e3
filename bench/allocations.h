#pragma once

#include <cstddef>

namespace Tessaril::Testing {

/// How often this thread has called `operator new` so far.
std::size_t AllocationCount();

}  // namespace Tessaril::Testing
