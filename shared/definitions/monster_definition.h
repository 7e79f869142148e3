/*
 * Plain data for one monster, with one attack record serving both its list of attacks and its
 * optional burst at death.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shared/definitions/enums.h"
#include "shared/definitions/loot_entry.h"

namespace Tessaril::Shared {

struct MonsterAttack {
    // CombatRules::IsPhysicalMonsterAttack compares such names exactly, including case: "melee",
    // "ranged" and "charge" count as physical, and other text does not.
    std::string Type = "melee";
    int MinDamage = 0;
    int MaxDamage = 0;
    int IntervalMs = 2000;
    int Range = 1;
    int Radius = 2;
    std::optional<std::string> Effect;
    std::optional<std::string> Monster;
    int Count = 1;
    double HpBelow = 0.5;
    double Slow = 0;
    int DurationMs = 4000;
    double SpeedBonus = 0.5;
};

struct MonsterDefinition {
    std::string Id;
    std::string Name;
    std::optional<std::string> Sprite;
    int Level = 0;
    int Hp = 0;
    std::int64_t Xp = 0;
    double Speed = 1;
    MonsterBehavior Behavior = MonsterBehavior::Passive;
    bool IsBoss = false;
    std::optional<std::string> Announce;
    std::vector<MonsterAttack> Attacks;
    std::map<std::string, double> Resistances;
    std::vector<LootEntry> Loot;
    std::map<std::string, std::string> Sounds;
    int KeepDistance = 0;
    std::optional<std::string> SplitInto;
    int SplitCount = 2;
    // Once present, it starts from the same defaults as a listed attack, such as `Radius` 2.
    std::optional<MonsterAttack> DeathBurst;
};

}  // namespace Tessaril::Shared
