/*
 * Pure arithmetic for combat, regeneration, mana cost and experience. The functions keep no state;
 * what must last between calls, the regeneration remainder, belongs to the caller. Chances and
 * reductions are capped by the header's constants, and hits reduced by defence or resistance share
 * one rounding step.
 */
#include "shared/formulas/combat_rules.h"

#include <algorithm>

#include "base/numbers.h"

// The order of operations is part of each formula: client and server must agree to the last unit.
namespace Tessaril::Shared::CombatRules {
namespace {

// Percent becomes a share before the cap: 20 % with skill 30 gives 0.2 + 0.05 = 0.25, which passes
// the block cap but is cut to 0.2 for a barrier.
double ItemChance(double itemPercent, int defenseSkill, double cap) {
    return itemPercent <= 0 ? 0 : std::min(cap, itemPercent / 100 + DefenseSkillBonus(defenseSkill));
}

int ScaledHit(int damage, double factor) {
    return damage <= 0 ? 0 : std::max(1, RoundToInt(factor * damage));
}

}  // namespace

DamageRange PlayerMeleeDamage(int level, int weaponAttack) {
    // The maximum is summed in 64 bits and then saturated, so large inputs cannot wrap. Level 10
    // with attack 12 gives 9 to 37.
    return {level / 2 + weaponAttack / 4 + 1, Saturate<int>(weaponAttack + std::int64_t{level} * 2 + 5)};
}

double DefenseReduction(int defense, int attackerLevel) {
    if (defense <= 0) return 0;
    return std::min(MaxDefenseReduction, defense / ((defense + 20.0) + std::max(1, attackerLevel) * 2.5));
}

int ReduceByDefense(int damage, int defense, int attackerLevel, double roll01) {
    // The cap is applied again below because the roll can lift a capped 0.6 to nearly 0.72. With a
    // reduction of 0.5, a roll of 0 takes 0.4, so 20 damage becomes 12.
    const double share = (roll01 * 0.4 + 0.8) * DefenseReduction(defense, attackerLevel);
    return ScaledHit(damage, 1 - std::min(MaxDefenseReduction, share));
}

double DefenseSkillBonus(int defenseSkill) {
    return std::max(0.0, defenseSkill - 10.0) * 0.0025;
}

double BlockChance(double itemBlockPercent, int defenseSkill) {
    return ItemChance(itemBlockPercent, defenseSkill, MaxBlockChance);
}

double BarrierChance(double itemBarrierPercent, int defenseSkill) {
    return ItemChance(itemBarrierPercent, defenseSkill, MaxBarrierChance);
}

double DodgeChance(double dexterity, double perPoint) {
    return perPoint <= 0 ? 0 : std::min(MaxDodgeChance, std::max(0.0, dexterity) * perPoint);
}

bool IsPhysicalMonsterAttack(std::string_view type) {
    return type == "melee" || type == "ranged" || type == "charge";
}

int ApplyResistance(int damage, double resistance) {
    return ScaledHit(damage, 1 - std::clamp(resistance, -0.5, MaxResistance));
}

int HpRegen(int maxHp) {
    return std::max(1, maxHp / 50);
}

int ManaRegen(int level, double spirit) {
    return std::max(1, RoundToInt(level * 0.15 + 1.5 + std::max(0.0, spirit - 10) * 0.3));
}

int RegenTick(int baseAmount, int foodBonusPercent, int ratePercent, int& carry) {
    const std::int64_t fed = (std::int64_t{std::max(0, foodBonusPercent)} + 100) * baseAmount;
    // Works in hundredths of a point: base 5, food 50 and rate 20 make 150, so 1 point is returned
    // and 50 carried; the next tick reaches 200 and returns 2.
    const std::int64_t hundredths = SaturatingMultiply(fed, std::max(0, ratePercent)) / 100 + carry;
    carry = static_cast<int>(hundredths % 100);
    return Saturate<int>(hundredths / 100);
}

int SpellManaCost(int baseCost, int minLevel, int casterLevel) {
    if (baseCost <= 0) return 0;
    const int levelsAbove = std::max(0, SaturatingSubtract(casterLevel, std::max(1, minLevel)));
    return RoundToInt((levelsAbove * 0.07 + 1) * baseCost);
}

std::int64_t XpShare(std::int64_t monsterXp, std::int64_t damage, std::int64_t totalDamage) {
    if (totalDamage <= 0) return 0;
    // Multiplying as doubles avoids 64-bit integer overflow.
    const double weighted = static_cast<double>(monsterXp) * static_cast<double>(damage);
    return RoundToInt<std::int64_t>(weighted / static_cast<double>(totalDamage));
}

}  // namespace Tessaril::Shared::CombatRules
