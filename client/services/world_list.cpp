/*
 * Reads the service's world list and times connections to each world. Load fills the vector and
 * starts one Measure per entry, which writes its result back by index.
 */
#include "client/services/world_list.h"

#include <algorithm>
#include <optional>

#include "client/services/addresses.h"
#include "platform/net/tcp_probe.h"

namespace Tessaril::Client {
namespace {

constexpr int DefaultPort = 7300;
constexpr int DefaultCapacity = 500;

/// The first also pays for looking the name up.
constexpr int PingAttempts = 2;
constexpr double PingTimeoutSeconds = 2;

WorldInfo ReadWorld(const Json& world, std::string_view loginHost) {
    WorldInfo info;
    // The one field that must be present; the others have a fallback.
    info.Id = world["id"].Required().Int();
    info.Name = world["name"].String();
    info.Region = world["region"].String();
    info.PvpType = world["pvpType"].String(info.PvpType);
    info.Status = world["status"].String(info.Status);
    info.Host = ReachableWorldHost(world["host"].String(), loginHost);
    info.Port = world["port"].Int(DefaultPort);
    info.Online = world["online"].Int();
    info.Capacity = std::max(1, world["capacity"].Int(DefaultCapacity));
    info.Characters = world["characters"].Int();
    info.Recommended = world["recommended"].Bool();
    info.AcceptsNew = world["acceptsNew"].Bool(true);
    info.IsNew = world["isNew"].Bool();
    return info;
}

}  // namespace

void WorldList::Load(const Json& json, std::string_view loginHost) {
    if (!json.IsArray()) json.Fail("uma lista");
    // Running measurements write into the list by index, so they must end before it is cleared.
    _measurements.CancelAll();
    _worlds.clear();
    for (const Json& world : json.Items()) {
        _worlds.push_back(ReadWorld(world, loginHost));
        _measurements.Start(Measure(_worlds.size() - 1));
    }
}

Task<> WorldList::Measure(std::size_t index) {
    // Copied because Load can still add worlds, and so move the entries, while this waits.
    const std::string host = _worlds[index].Host;
    const int port = _worlds[index].Port;
    int best = WorldInfo::PingFailed;
    for (int attempt = 0; attempt < PingAttempts; ++attempt) {
        const std::optional<int> ms = co_await TcpProbe::TimeConnect(host, port, PingTimeoutSeconds);
        // With 80 ms and then 35 ms, best goes from -1 to 80 to 35. A failed attempt changes
        // nothing, so two of them leave PingFailed.
        if (ms && (best < 0 || *ms < best)) best = *ms;
    }
    _worlds[index].PingMs = best;
}

}  // namespace Tessaril::Client
