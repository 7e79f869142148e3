#pragma once

#include <span>
#include <string>
#include <vector>

#include "shared/protocol/frame.h"
#include "shared/protocol/packet_reader.h"

namespace Tessaril::Shared {

struct StatModifier {
    std::string Name{};
    double Value = 0;  ///< A fraction for the speed stats (0.15 is 15 %), else a plain amount.

    bool operator==(const StatModifier&) const = default;
};

/// One buff or debuff on the player.
struct ActiveEffect {
    std::string Id{};
    int RemainingMs = 0;
    std::vector<StatModifier> Stats{};  ///< In the server's order; the reader keeps each name once.

    /// Whether any modifier is negative.
    bool IsDebuff() const;

    bool operator==(const ActiveEffect&) const = default;
};

namespace BuffMessages {

/// The complete set of the player's effects. Sends the first 255, each with its first 255 stats.
Frame Status(std::span<const ActiveEffect> effects);
std::vector<ActiveEffect> ReadStatus(PacketReader& r);

}  // namespace BuffMessages

}  // namespace Tessaril::Shared
