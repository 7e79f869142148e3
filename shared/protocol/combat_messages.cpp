/*
 * Builds and reads the messages of a fight: the attack request, hits, heals, visual effects and
 * the player's own figures. Writers put the opcode first and the fields after it, and the readers
 * take the fields in the same order. No field carries a tag, so two neighbours of equal width that
 * trade places on one side only, such as `Hp` and `MaxHp`, would be mixed up without an error.
 */
#include "shared/protocol/combat_messages.h"

#include "shared/protocol/packet_writer.h"

namespace Tessaril::Shared::CombatMessages {

Frame Attack(std::int64_t targetId) {
    return PacketWriter(Opcode::Attack).WriteInt64(targetId).ToArray();
}

// Returns 0 as it stands; the caller has to treat it as the request to stop.
std::int64_t ReadAttack(PacketReader& r) {
    return r.ReadInt64();
}

// Sends the resulting hit points beside the amount, so the receiver need not subtract: a hit of 30
// on 100 of 120 goes out as 30, 70, 120.
Frame Damage(std::int64_t targetId, std::int64_t sourceId, int amount, int hp, int maxHp) {
    return PacketWriter(Opcode::Damage)
        .WriteInt64(targetId)
        .WriteInt64(sourceId)
        .WriteInt32(amount)
        .WriteInt32(hp)
        .WriteInt32(maxHp)
        .ToArray();
}

DamagePayload ReadDamage(PacketReader& r) {
    return {
        .TargetId = r.ReadInt64(),
        .SourceId = r.ReadInt64(),
        .Amount = r.ReadInt32(),
        .Hp = r.ReadInt32(),
        .MaxHp = r.ReadInt32(),
    };
}

// Unlike `Damage`, this names no source, so the two layouts differ and neither reader can take the
// other's message.
Frame Heal(std::int64_t targetId, int amount, int hp, int maxHp) {
    return PacketWriter(Opcode::Heal)
        .WriteInt64(targetId)
        .WriteInt32(amount)
        .WriteInt32(hp)
        .WriteInt32(maxHp)
        .ToArray();
}

HealPayload ReadHeal(PacketReader& r) {
    return {.TargetId = r.ReadInt64(), .Amount = r.ReadInt32(), .Hp = r.ReadInt32(), .MaxHp = r.ReadInt32()};
}

Frame Effect(EffectKind kind, std::int64_t entityId) {
    return PacketWriter(Opcode::Effect).WriteEnum(kind).WriteInt64(entityId).ToArray();
}

EffectPayload ReadEffect(PacketReader& r) {
    return {.Kind = r.ReadEnum<EffectKind>(), .EntityId = r.ReadInt64()};
}

Frame AttackEffect(std::int64_t attackerId, std::int64_t targetId, std::string_view effect) {
    return PacketWriter(Opcode::AttackEffect).WriteInt64(attackerId).WriteInt64(targetId).WriteString(effect).ToArray();
}

AttackEffectPayload ReadAttackEffect(PacketReader& r) {
    return {.AttackerId = r.ReadInt64(), .TargetId = r.ReadInt64(), .Effect = r.ReadString()};
}

// Sends the complete figures, not the changes. Experience and gold take 64 bits, the others 32,
// and the reader must keep to the same widths or the fields after a mismatch shift.
Frame StatsUpdate(const PlayerStats& stats) {
    return PacketWriter(Opcode::StatsUpdate)
        .WriteInt32(stats.Level)
        .WriteInt64(stats.Experience)
        .WriteInt64(stats.LevelStartXp)
        .WriteInt64(stats.NextLevelXp)
        .WriteInt32(stats.Hp)
        .WriteInt32(stats.MaxHp)
        .WriteInt32(stats.Mana)
        .WriteInt32(stats.MaxMana)
        .WriteInt64(stats.Gold)
        .ToArray();
}

PlayerStats ReadStatsUpdate(PacketReader& r) {
    return {
        .Level = r.ReadInt32(),
        .Experience = r.ReadInt64(),
        .LevelStartXp = r.ReadInt64(),
        .NextLevelXp = r.ReadInt64(),
        .Hp = r.ReadInt32(),
        .MaxHp = r.ReadInt32(),
        .Mana = r.ReadInt32(),
        .MaxMana = r.ReadInt32(),
        .Gold = r.ReadInt64(),
    };
}

}  // namespace Tessaril::Shared::CombatMessages
