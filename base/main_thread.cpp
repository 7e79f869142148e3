/*
 * Hands work between threads through one shared queue, which `RunPosted` empties on its caller's
 * thread.
 */
#include "base/main_thread.h"

#include <utility>

#include "base/concurrent_queue.h"

namespace Tessaril::Base::MainThread {
namespace {

ConcurrentQueue<std::function<void()>>& Posted() {
    static ConcurrentQueue<std::function<void()>> posted;
    return posted;
}

}  // namespace

void Post(std::function<void()> work) {
    Posted().Enqueue(std::move(work));
}

// Work posted by running work is run in the same call.
void RunPosted() {
    while (const auto work = Posted().TryDequeue()) (*work)();
}

}  // namespace Tessaril::Base::MainThread
