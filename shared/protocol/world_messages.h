#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/protocol/frame.h"
#include "shared/protocol/packet_reader.h"
#include "shared/protocol/pvp_messages.h"
#include "shared/world/direction.h"
#include "shared/world/position.h"

namespace Tessaril::Shared {

class PacketWriter;

enum class EntityKind : std::uint8_t { Player, Monster, Npc };

/// The visible state of one entity.
struct EntitySnapshot {
    std::int64_t Id = 0;
    EntityKind Kind = EntityKind::Player;
    std::string Name{};  ///< A text key for monsters and NPCs.
    Shared::Position Position{};
    Shared::Direction Direction = Shared::Direction::North;
    double TilesPerSecond = 0;
    std::uint8_t HealthPercent = 100;
    std::string Sprite{};
    Shared::Skull Skull = Shared::Skull::None;
    int Hp = 0;
    int MaxHp = 0;        ///< 0 or less when the hit points are not disclosed.
    std::string Mount{};  ///< Empty on foot.
    std::string GuildTag{};

    bool operator==(const EntitySnapshot&) const = default;
};

struct MovePayload {
    Shared::Direction Direction = Shared::Direction::North;
    std::uint16_t Sequence = 0;

    bool operator==(const MovePayload&) const = default;
};

struct SetMountPayload {
    bool Mount = false;
    std::string MountId{};

    bool operator==(const SetMountPayload&) const = default;
};

struct EnterWorldPayload {
    std::string MapId{};
    int MapVersion = 0;
    EntitySnapshot Self{};

    bool operator==(const EnterWorldPayload&) const = default;
};

struct EntityMovePayload {
    std::int64_t Id = 0;
    Position To{};
    Shared::Direction Direction = Shared::Direction::North;
    int DurationMs = 0;

    bool operator==(const EntityMovePayload&) const = default;
};

struct MoveResultPayload {
    std::uint16_t Sequence = 0;
    bool Accepted = false;
    Shared::Position Position{};  ///< Where the server holds the player to be.

    bool operator==(const MoveResultPayload&) const = default;
};

/// Entering the world, the entities in view, stepping, mounts and outfits.
namespace WorldMessages {

// Client to server.

/// `sequence` is the client's step counter, which `MoveResult` echoes.
Frame Move(Direction direction, std::uint16_t sequence);
MovePayload ReadMove(PacketReader& r);

Frame SetMount(bool mount, std::string_view mountId = {});
SetMountPayload ReadSetMount(PacketReader& r);

/// An empty id asks for the class's own look.
Frame SetOutfit(std::string_view outfitId);
std::string ReadSetOutfit(PacketReader& r);

// Server to client.

Frame EnterWorld(std::string_view mapId, int mapVersion, const EntitySnapshot& self);
EnterWorldPayload ReadEnterWorld(PacketReader& r);

Frame EntitySpawn(const EntitySnapshot& snapshot);
EntitySnapshot ReadEntitySpawn(PacketReader& r);

Frame EntityDespawn(std::int64_t id);
std::int64_t ReadEntityDespawn(PacketReader& r);

/// `durationMs` must not be negative, and is capped at 65535.
Frame EntityMove(std::int64_t id, Position to, Direction direction, int durationMs);
EntityMovePayload ReadEntityMove(PacketReader& r);

Frame MoveResult(std::uint16_t sequence, bool accepted, Position position);
MoveResultPayload ReadMoveResult(PacketReader& r);

// Fields that several messages embed.

/// X and Y must lie in 0..65535 and the floor in 0..255.
PacketWriter& WritePosition(PacketWriter& w, Position p);
Position ReadPosition(PacketReader& r);

PacketWriter& WriteSnapshot(PacketWriter& w, const EntitySnapshot& snapshot);
EntitySnapshot ReadSnapshot(PacketReader& r);

/// Hundredths of a tile per second, at most 600 tiles; a negative or undefined speed gives 0.
std::uint16_t EncodeSpeed(double tilesPerSecond);
double DecodeSpeed(std::uint16_t encoded);

/// Rejects a direction that has no name.
Direction ReadDirection(PacketReader& r);

}  // namespace WorldMessages

}  // namespace Tessaril::Shared
