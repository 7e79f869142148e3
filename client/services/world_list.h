#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/task.h"

namespace Tessaril::Client {

struct WorldInfo {
    static constexpr int PingPending = std::numeric_limits<int>::min();
    static constexpr int PingFailed = -1;

    int Id = 0;
    std::string Name{};
    std::string Region{};
    std::string PvpType = "normal";
    std::string Status = "online";
    std::string Host{};
    int Port = 0;
    int Online = 0;
    int Capacity = 0;    ///< At least 1 once loaded.
    int Characters = 0;  ///< The account's characters on this world.
    bool Recommended = false;
    bool AcceptsNew = false;
    bool IsNew = false;
    int PingMs = PingPending;  ///< The best time to open a connection.

    bool Playable() const { return Status == "online"; }

    bool operator==(const WorldInfo&) const = default;
};

/// The worlds that the account service offers, each with its ping.
class WorldList {
public:
    const std::vector<WorldInfo>& Worlds() const { return _worlds; }

    /// Replaces the list and starts measuring the pings. Raises `JsonError` for anything but an array of worlds; those
    /// before the faulty one stay.
    void Load(const Json& json, std::string_view loginHost);

private:
    Task<> Measure(std::size_t index);

    std::vector<WorldInfo> _worlds;
    TaskScope _measurements;
};

}  // namespace Tessaril::Client
