#pragma once

#include <exception>

#include "base/log.h"

namespace Tessaril::Platform {

/// Runs `action`. An exception ends it and is logged, and the frame goes on.
template <class Action>
void Guarded(const Action& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace Tessaril::Platform
