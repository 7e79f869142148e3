#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/protocol/frame.h"
#include "shared/protocol/packet_reader.h"

namespace Tessaril::Shared {

enum class EffectKind : std::uint8_t { Death, LevelUp, Block, Barrier, Dodge };

/// The figures of the player's own character.
struct PlayerStats {
    int Level = 0;
    std::int64_t Experience = 0;
    std::int64_t LevelStartXp = 0;  ///< The experience at which this level began.
    std::int64_t NextLevelXp = 0;   ///< The experience at which the next one begins.
    int Hp = 0;
    int MaxHp = 0;
    int Mana = 0;
    int MaxMana = 0;
    std::int64_t Gold = 0;

    bool operator==(const PlayerStats&) const = default;
};

struct DamagePayload {
    std::int64_t TargetId = 0;
    std::int64_t SourceId = 0;
    int Amount = 0;
    int Hp = 0;  ///< The target's, after the hit.
    int MaxHp = 0;

    bool operator==(const DamagePayload&) const = default;
};

struct HealPayload {
    std::int64_t TargetId = 0;
    int Amount = 0;
    int Hp = 0;
    int MaxHp = 0;

    bool operator==(const HealPayload&) const = default;
};

struct EffectPayload {
    EffectKind Kind = EffectKind::Death;
    std::int64_t EntityId = 0;

    bool operator==(const EffectPayload&) const = default;
};

struct AttackEffectPayload {
    std::int64_t AttackerId = 0;
    std::int64_t TargetId = 0;
    std::string Effect{};  ///< An effect sheet id.

    bool operator==(const AttackEffectPayload&) const = default;
};

namespace CombatMessages {

// Client to server.

/// Target 0 stops attacking.
Frame Attack(std::int64_t targetId);
std::int64_t ReadAttack(PacketReader& r);

// Server to client.

Frame Damage(std::int64_t targetId, std::int64_t sourceId, int amount, int hp, int maxHp);
DamagePayload ReadDamage(PacketReader& r);

Frame Heal(std::int64_t targetId, int amount, int hp, int maxHp);
HealPayload ReadHeal(PacketReader& r);

Frame Effect(EffectKind kind, std::int64_t entityId);
EffectPayload ReadEffect(PacketReader& r);

Frame AttackEffect(std::int64_t attackerId, std::int64_t targetId, std::string_view effect);
AttackEffectPayload ReadAttackEffect(PacketReader& r);

Frame StatsUpdate(const PlayerStats& stats);
PlayerStats ReadStatsUpdate(PacketReader& r);

}  // namespace CombatMessages

}  // namespace Tessaril::Shared
