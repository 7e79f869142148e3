#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/standin/http_exchange.h"

namespace Tessaril::StandIn {

/// What tests have asked to go wrong with requests. Its owner's mutex guards it.
class RequestFaults {
public:
    struct Fault {
        std::string Route;
        std::optional<Reply> Answer{};
        double DelaySeconds = 0;
        bool Held = false;
    };

    void Add(Fault fault) { _faults.push_back(std::move(fault)); }
    void Remove(std::string_view route);
    void Clear();

    /// Waits, unlocked, for as long as the request is delayed or held. Then gives the reply that overrides it, if any.
    std::optional<Reply> Apply(const Request& request, std::unique_lock<std::mutex>& lock);

private:
    /// All that match, as one.
    Fault Combined(const Request& request) const;

    std::vector<Fault> _faults;
    std::condition_variable _changed;
};

}  // namespace Tessaril::StandIn
