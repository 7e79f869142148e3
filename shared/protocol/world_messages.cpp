/*
 * Turns world events and player requests into frames and back. Each writer starts a PacketWriter
 * with its opcode and appends the fields; the matching reader takes them from a PacketReader in
 * the same order. Positions, snapshots and directions are read or written through shared helpers,
 * so a change to a helper alters each message that embeds it. Writer and reader must therefore
 * change together.
 */
#include "shared/protocol/world_messages.h"

#include <utility>

#include "base/errors.h"
#include "base/numbers.h"
#include "shared/protocol/packet_writer.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared::WorldMessages {
namespace {

// Being a double, it keeps the division in DecodeSpeed from truncating: 2.5 tiles per second is
// sent as 250 and comes back as 2.5.
constexpr double SpeedScale = 100;
// Times SpeedScale this gives 60000, which still fits an unsigned 16-bit field. Raising either
// constant must keep the product at or below 65535.
constexpr double MaxTilesPerSecond = 600;

}  // namespace

Frame Move(Direction direction, std::uint16_t sequence) {
    return PacketWriter(Opcode::Move).WriteEnum(direction).WriteUInt16(sequence).ToArray();
}

MovePayload ReadMove(PacketReader& r) {
    // Braced initialisers run from left to right, so the direction is read before the sequence.
    // Designators must follow the order of the struct's members, which therefore has to match the
    // order on the wire.
    return {.Direction = ReadDirection(r), .Sequence = r.ReadUInt16()};
}

Frame SetMount(bool mount, std::string_view mountId) {
    return PacketWriter(Opcode::SetMount).WriteBool(mount).WriteString(mountId).ToArray();
}

SetMountPayload ReadSetMount(PacketReader& r) {
    return {.Mount = r.ReadBool(), .MountId = r.ReadString()};
}

Frame SetOutfit(std::string_view outfitId) {
    return PacketWriter(Opcode::SetOutfit).WriteString(outfitId).ToArray();
}

std::string ReadSetOutfit(PacketReader& r) {
    return r.ReadString();
}

Frame EnterWorld(std::string_view mapId, int mapVersion, const EntitySnapshot& self) {
    // The writer needs a name because WriteSnapshot takes a non-const reference, which a temporary
    // cannot bind to.
    PacketWriter w(Opcode::EnterWorld);
    w.WriteString(mapId).WriteInt32(mapVersion);
    return WriteSnapshot(w, self).ToArray();
}

EnterWorldPayload ReadEnterWorld(PacketReader& r) {
    return {.MapId = r.ReadString(), .MapVersion = r.ReadInt32(), .Self = ReadSnapshot(r)};
}

Frame EntitySpawn(const EntitySnapshot& snapshot) {
    PacketWriter w(Opcode::EntitySpawn);
    return WriteSnapshot(w, snapshot).ToArray();
}

EntitySnapshot ReadEntitySpawn(PacketReader& r) {
    return ReadSnapshot(r);
}

Frame EntityDespawn(std::int64_t id) {
    return PacketWriter(Opcode::EntityDespawn).WriteInt64(id).ToArray();
}

std::int64_t ReadEntityDespawn(PacketReader& r) {
    return r.ReadInt64();
}

Frame EntityMove(std::int64_t id, Position to, Direction direction, int durationMs) {
    // A negative duration is refused before anything is written, while a long one is merely
    // shortened: 70000 goes out as 65535.
    if (durationMs < 0) throw ArgumentOutOfRangeError("durationMs");
    PacketWriter w(Opcode::EntityMove);
    w.WriteInt64(id);
    return WritePosition(w, to).WriteEnum(direction).WriteUInt16(Wire::Clamp16(durationMs)).ToArray();
}

EntityMovePayload ReadEntityMove(PacketReader& r) {
    return {.Id = r.ReadInt64(), .To = ReadPosition(r), .Direction = ReadDirection(r), .DurationMs = r.ReadUInt16()};
}

Frame MoveResult(std::uint16_t sequence, bool accepted, Position position) {
    PacketWriter w(Opcode::MoveResult);
    w.WriteUInt16(sequence).WriteBool(accepted);
    return WritePosition(w, position).ToArray();
}

MoveResultPayload ReadMoveResult(PacketReader& r) {
    return {.Sequence = r.ReadUInt16(), .Accepted = r.ReadBool(), .Position = ReadPosition(r)};
}

PacketWriter& WritePosition(PacketWriter& w, Position p) {
    // The check has to come first because Low16 and Low8 drop the high bits silently: an X of
    // 65536 would be sent as 0.
    if (!std::in_range<std::uint16_t>(p.X) || !std::in_range<std::uint16_t>(p.Y) || !std::in_range<std::uint8_t>(p.Z)) {
        throw ArgumentOutOfRangeError("p");
    }
    return w.WriteUInt16(Wire::Low16(p.X)).WriteUInt16(Wire::Low16(p.Y)).WriteByte(Wire::Low8(p.Z));
}

Position ReadPosition(PacketReader& r) {
    const int x = r.ReadUInt16();
    const int y = r.ReadUInt16();
    return {x, y, r.ReadByte()};
}

// Hp and MaxHp go out as signed values, so a MaxHp of 0 or less still arrives as the mark of
// undisclosed hit points.
PacketWriter& WriteSnapshot(PacketWriter& w, const EntitySnapshot& snapshot) {
    w.WriteInt64(snapshot.Id).WriteEnum(snapshot.Kind).WriteString(snapshot.Name);
    return WritePosition(w, snapshot.Position)
        .WriteEnum(snapshot.Direction)
        .WriteUInt16(EncodeSpeed(snapshot.TilesPerSecond))
        .WriteByte(snapshot.HealthPercent)
        .WriteString(snapshot.Sprite)
        .WriteEnum(snapshot.Skull)
        .WriteInt32(snapshot.Hp)
        .WriteInt32(snapshot.MaxHp)
        .WriteString(snapshot.Mount)
        .WriteString(snapshot.GuildTag);
}

// Mirrors WriteSnapshot field by field. The speed comes back rounded, so the result may differ
// from what was sent: 3.456 returns as 3.46.
EntitySnapshot ReadSnapshot(PacketReader& r) {
    return {
        .Id = r.ReadInt64(),
        .Kind = r.ReadEnum<EntityKind>(),
        .Name = r.ReadString(),
        .Position = ReadPosition(r),
        .Direction = ReadDirection(r),
        .TilesPerSecond = DecodeSpeed(r.ReadUInt16()),
        .HealthPercent = r.ReadByte(),
        .Sprite = r.ReadString(),
        .Skull = r.ReadEnum<Skull>(),
        .Hp = r.ReadInt32(),
        .MaxHp = r.ReadInt32(),
        .Mount = r.ReadString(),
        .GuildTag = r.ReadString(),
    };
}

// Clamping before scaling bounds the product: a speed of 1000 becomes 600 and is sent as 60000.
std::uint16_t EncodeSpeed(double tilesPerSecond) {
    return RoundToInt<std::uint16_t>(Clamp(tilesPerSecond, 0.0, MaxTilesPerSecond) * SpeedScale);
}

// Applies no limit of its own: a raw 65535 gives 655.35, more than EncodeSpeed produces.
double DecodeSpeed(std::uint16_t encoded) {
    return encoded / SpeedScale;
}

// NorthWest is the upper bound, so it must stay the highest Direction value; one added after it
// would be refused here.
Direction ReadDirection(PacketReader& r) {
    return r.ReadEnumUpTo(Direction::NorthWest, "Direção inválida.");
}

}  // namespace Tessaril::Shared::WorldMessages
