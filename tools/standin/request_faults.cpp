/*
 * Delays, holds or overrides chosen requests. Faults are kept in a list, and `Apply` merges those
 * that match a request, waits as they demand and returns their reply. `Remove` and `Clear` wake
 * the waiting requests, which then look at the list afresh.
 */
#include "tools/standin/request_faults.h"

#include <algorithm>

#include "tools/standin/routing.h"

namespace Tessaril::StandIn {

void RequestFaults::Remove(std::string_view route) {
    std::erase_if(_faults, [route](const Fault& fault) { return fault.Route == route; });
    _changed.notify_all();
}

void RequestFaults::Clear() {
    _faults.clear();
    _changed.notify_all();
}

// The caller must hold `lock`; both waits release it, so that faults can be lifted meanwhile.
std::optional<Reply> RequestFaults::Apply(const Request& request, std::unique_lock<std::mutex>& lock) {
    const std::chrono::duration<double> delay(Combined(request).DelaySeconds);
    // Ends early once no matching fault asks for a delay. A hold, by contrast, has no time limit.
    _changed.wait_for(lock, delay, [&] { return Combined(request).DelaySeconds == 0; });
    _changed.wait(lock, [&] { return !Combined(request).Held; });
    // Merged again, so a fault removed during the wait no longer overrides the reply.
    return Combined(request).Answer;
}

// The last answer wins, the longest delay counts and one hold is enough: delays of 2 and 5 seconds
// make 5, not 7.
RequestFaults::Fault RequestFaults::Combined(const Request& request) const {
    Fault combined;
    for (const Fault& fault : _faults) {
        if (!Matches(fault.Route, request)) continue;
        if (fault.Answer) combined.Answer = fault.Answer;
        combined.DelaySeconds = std::max(combined.DelaySeconds, fault.DelaySeconds);
        combined.Held = combined.Held || fault.Held;
    }
    return combined;
}

}  // namespace Tessaril::StandIn
