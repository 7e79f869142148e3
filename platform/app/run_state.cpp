#include "platform/app/run_state.h"

#include <utility>
#include <vector>

namespace Tessaril::Platform {
namespace {

std::vector<std::function<void()>>& Actions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

}  // namespace

void AtRunEnd(std::function<void()> action) {
    Actions().push_back(std::move(action));
}

void EndRun() {
    // An action may touch other run state, and so register more.
    while (!Actions().empty()) {
        const auto action = std::move(Actions().back());
        Actions().pop_back();
        action();
    }
}

}  // namespace Tessaril::Platform
