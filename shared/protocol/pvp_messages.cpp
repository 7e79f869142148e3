/*
 * Encodes and decodes combat modes, skull marks and the player's own status, all in fields of
 * fixed width with no lists or text. Only the mode that a client asks for is checked on reading;
 * the values sent by the server are cast as they come.
 */
#include "shared/protocol/pvp_messages.h"

#include "shared/protocol/packet_writer.h"

namespace Tessaril::Shared::PvpMessages {

Frame SetCombatMode(CombatMode mode) {
    return PacketWriter(Opcode::SetCombatMode).WriteEnum(mode).ToArray();
}

CombatMode ReadSetCombatMode(PacketReader& r) {
    // The modes are 0, 1 and 2, so a byte of 3 raises the error. A mode added after `Aggressive`
    // is refused until this bound moves.
    return r.ReadEnumUpTo(CombatMode::Aggressive, "Modo de combate inválido.");
}

Frame EntityMark(std::int64_t id, Skull skull) {
    return PacketWriter(Opcode::EntityMark).WriteInt64(id).WriteEnum(skull).ToArray();
}

EntityMarkPayload ReadEntityMark(PacketReader& r) {
    return {.Id = r.ReadInt64(), .Skull = r.ReadEnum<Skull>()};
}

Frame Status(const PvpStatus& status) {
    return PacketWriter(Opcode::PvpStatus)
        .WriteEnum(status.Mode)
        .WriteEnum(status.PendingMode)
        .WriteUInt16(status.PendingSeconds)
        .WriteEnum(status.Skull)
        .WriteUInt16(status.SkullSeconds)
        .WriteUInt16(status.ProtectedSeconds)
        .ToArray();
}

PvpStatus ReadStatus(PacketReader& r) {
    return {
        .Mode = r.ReadEnum<CombatMode>(),
        .PendingMode = r.ReadEnum<CombatMode>(),
        .PendingSeconds = r.ReadUInt16(),
        .Skull = r.ReadEnum<Skull>(),
        .SkullSeconds = r.ReadUInt16(),
        .ProtectedSeconds = r.ReadUInt16(),
    };
}

}  // namespace Tessaril::Shared::PvpMessages
