#include "base/task.h"

#include "base/log.h"

namespace Tessaril::Base {
namespace {

Task<> LogFailure(Task<> task) {
    try {
        // A parameter would keep the task, and all it was given, until the scope's next sweep.
        const Task<> running = std::move(task);
        co_await running;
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
