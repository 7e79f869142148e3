#pragma once

#include <stdexcept>

#include "base/task.h"
#include "tests/support/test_app.h"

namespace Tessaril::Testing {

/// Runs frames, with the clock standing still, until the task is done; gives its result.
template <class T>
T Finish(TestApp& app, Task<T> task) {
    if (!app.PumpUntil([&task] { return task.Done(); })) throw std::runtime_error("The task did not finish.");
    return task.Result();
}

}  // namespace Tessaril::Testing
