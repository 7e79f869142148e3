#include "base/task.h"

#include "base/log.h"

namespace Tessaril::Base {
namespace {

Task<> LogFailure(Task<> task) {
    try {
        co_await task;
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace

void TaskScope::Start(Task<> task) {
    std::erase_if(_tasks, [](const Task<>& started) { return started.Done(); });
    _tasks.push_back(LogFailure(std::move(task)));
}

void TaskScope::CancelAll() {
    // Emptied first: what a cancelled task destroys may start another.
    const std::vector<Task<>> cancelled = std::exchange(_tasks, {});
}

}  // namespace Tessaril::Base
