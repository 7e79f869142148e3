/*
 * Encodes and decodes the character sheet: two counted lists, then the attack skill and five
 * figures of fixed width. Those figures pass through `Clamp` on the way out, so one that is out of
 * range arrives as the nearest limit instead of wrapping around.
 */
#include "shared/protocol/progression_messages.h"

#include "shared/protocol/packet_writer.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared::ProgressionMessages {
namespace {

// Each attribute takes three bytes, so a list of five takes 16 with its count. A value of 70000 is
// sent as 65535 and -5 as 0.
void WriteAttribute(PacketWriter& w, const AttributeView& attribute) {
    w.WriteEnum(attribute.Type).WriteUInt16(Clamp(attribute.Value));
}

AttributeView ReadAttribute(PacketReader& r) {
    return {.Type = r.ReadEnum<AttributeType>(), .Value = r.ReadUInt16()};
}

void WriteSkill(PacketWriter& w, const SkillView& skill) {
    w.WriteEnum(skill.Type).WriteUInt16(Clamp(skill.Level)).WriteByte(Wire::Low8(skill.Percent));
}

SkillView ReadSkill(PacketReader& r) {
    return {.Type = r.ReadEnum<SkillType>(), .Level = r.ReadUInt16(), .Percent = r.ReadByte()};
}

}  // namespace

Frame Sheet(const CharacterSheet& sheet) {
    return PacketWriter(Opcode::CharacterSheet)
        .WriteList8(sheet.Attributes, WriteAttribute)
        .WriteList8(sheet.Skills, WriteSkill)
        .WriteEnum(sheet.AttackSkill)
        .WriteUInt16(Clamp(sheet.DamageMin))
        .WriteUInt16(Clamp(sheet.DamageMax))
        .WriteUInt16(Clamp(sheet.AttackIntervalMs))
        .WriteUInt16(Clamp(sheet.CritPermille))
        .WriteUInt16(Clamp(sheet.Defense))
        .ToArray();
}

// Neither list has a fixed length, so the figures can only be found after both have been read in
// full.
CharacterSheet ReadSheet(PacketReader& r) {
    return {
        .Attributes = r.ReadList8(ReadAttribute),
        .Skills = r.ReadList8(ReadSkill),
        .AttackSkill = r.ReadEnum<SkillType>(),
        .DamageMin = r.ReadUInt16(),
        .DamageMax = r.ReadUInt16(),
        .AttackIntervalMs = r.ReadUInt16(),
        .CritPermille = r.ReadUInt16(),
        .Defense = r.ReadUInt16(),
    };
}

std::uint16_t Clamp(int value) {
    return Wire::Clamp16(value);
}

}  // namespace Tessaril::Shared::ProgressionMessages
