#pragma once

#include <cstdint>

#include "shared/protocol/frame.h"
#include "shared/protocol/packet_reader.h"

namespace Tessaril::Shared {

/// The mark of a player who attacked or killed other players.
enum class Skull : std::uint8_t { None, Aggressor, Murderer };

enum class CombatMode : std::uint8_t { Peaceful, Combat, Aggressive };

/// The player's own state in combat between players. The seconds count from the moment of sending.
struct PvpStatus {
    CombatMode Mode = CombatMode::Peaceful;
    CombatMode PendingMode = CombatMode::Peaceful;  ///< Equal to `Mode` when no change is pending.
    std::uint16_t PendingSeconds = 0;
    Shared::Skull Skull = Shared::Skull::None;
    std::uint16_t SkullSeconds = 0;
    std::uint16_t ProtectedSeconds = 0;

    bool operator==(const PvpStatus&) const = default;
};

struct EntityMarkPayload {
    std::int64_t Id = 0;
    Shared::Skull Skull = Shared::Skull::None;

    bool operator==(const EntityMarkPayload&) const = default;
};

namespace PvpMessages {

/// The lowest character level that takes part in combat between players.
inline constexpr int MinLevel = 20;

// Client to server.

Frame SetCombatMode(CombatMode mode);
/// Rejects a mode that has no name.
CombatMode ReadSetCombatMode(PacketReader& r);

// Server to client.

Frame EntityMark(std::int64_t id, Skull skull);
EntityMarkPayload ReadEntityMark(PacketReader& r);

Frame Status(const PvpStatus& status);
PvpStatus ReadStatus(PacketReader& r);

}  // namespace PvpMessages

}  // namespace Tessaril::Shared
