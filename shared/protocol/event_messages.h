#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shared/protocol/frame.h"
#include "shared/protocol/packet_reader.h"

namespace Tessaril::Shared {

/// One timed game event.
struct EventView {
    std::string Id{};
    std::string NameKey{};
    std::string DescriptionKey{};
    std::string Art{};       ///< The name of its picture in "EventArt/".
    std::int64_t Start = 0;  ///< Unix seconds.
    std::int64_t End = 0;    ///< Unix seconds.
    bool Open = false;       ///< The event is running.
    bool AnnounceLogin = false;
    bool AnnouncePopup = false;
    float XpBonus = 1;          ///< A multiplier.
    float DropBonus = 1;        ///< A multiplier.
    std::string Screen = "[]";  ///< The blocks of its information screen, as JSON.
    std::vector<std::string> Quests{};

    bool operator==(const EventView&) const = default;
};

namespace EventMessages {

/// The complete list of events. Sends the first 255 quest ids of each.
Frame List(std::span<const EventView> events);
std::vector<EventView> ReadList(PacketReader& r);

}  // namespace EventMessages

}  // namespace Tessaril::Shared
