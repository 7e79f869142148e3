/*
 * Encodes and decodes spell casts, their effects, the choice of subclass and the player's class
 * data. Spells and classes travel as length-prefixed strings, casters and targets as 64-bit ids,
 * so an id that follows a string has no fixed offset and must be read after it.
 */
#include "shared/protocol/spell_messages.h"

#include "shared/protocol/packet_writer.h"

namespace Tessaril::Shared::SpellMessages {

Frame CastSpell(std::string_view spellId, std::int64_t targetId) {
    return PacketWriter(Opcode::CastSpell).WriteString(spellId).WriteInt64(targetId).ToArray();
}

CastSpellPayload ReadCastSpell(PacketReader& r) {
    return {.SpellId = r.ReadString(), .TargetId = r.ReadInt64()};
}

Frame ChooseSubclass(std::string_view classId) {
    return PacketWriter(Opcode::ChooseSubclass).WriteString(classId).ToArray();
}

std::string ReadChooseSubclass(PacketReader& r) {
    return r.ReadString();
}

Frame SpellEffect(std::int64_t casterId, std::string_view spellId, std::int64_t targetId) {
    return PacketWriter(Opcode::SpellEffect).WriteInt64(casterId).WriteString(spellId).WriteInt64(targetId).ToArray();
}

SpellEffectPayload ReadSpellEffect(PacketReader& r) {
    return {.CasterId = r.ReadInt64(), .SpellId = r.ReadString(), .TargetId = r.ReadInt64()};
}

// The type needs its `Shared::` prefix because this function has the same name and hides it inside
// the namespace. Either list raises an argument error above 255 strings.
Frame PlayerInfo(const Shared::PlayerInfo& info) {
    return PacketWriter(Opcode::PlayerInfo)
        .WriteString(info.ClassId)
        .WriteList8(info.KnownSpells, &PacketWriter::WriteString)
        .WriteList8(info.SubclassOptions, &PacketWriter::WriteString)
        .WriteBool(info.Premium)
        .WriteEnum(info.Plan)
        .ToArray();
}

// An empty list is a single zero byte, so the field after it is still found in its place.
Shared::PlayerInfo ReadPlayerInfo(PacketReader& r) {
    return {
        .ClassId = r.ReadString(),
        .KnownSpells = r.ReadList8(&PacketReader::ReadString),
        .SubclassOptions = r.ReadList8(&PacketReader::ReadString),
        .Premium = r.ReadBool(),
        .Plan = r.ReadEnum<PremiumPlan>(),
    };
}

}  // namespace Tessaril::Shared::SpellMessages
