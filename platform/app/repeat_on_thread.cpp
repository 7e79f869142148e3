/*
 * Runs a tick on a thread of its own until the subscription is dropped, which stops and joins the
 * thread.
 */
#include "platform/app/repeat_on_thread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace Tessaril::Platform {

Subscription RepeatOnThread(double periodSeconds, std::function<void(double)> tick) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    return std::make_shared<std::jthread>([periodSeconds, tick = std::move(tick)](const std::stop_token& stop) {
        const Clock::time_point start = Clock::now();
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any wake;
        while (!stop.stop_requested()) {
            tick(Seconds(Clock::now() - start).count());
            // The predicate is never true, so only the period's end or a stop request ends the
            // wait; a stop need not sit out a long period.
            wake.wait_for(lock, stop, Seconds(periodSeconds), [] { return false; });
        }
    });
}

}  // namespace Tessaril::Platform
