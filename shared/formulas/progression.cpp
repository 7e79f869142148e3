/*
 * Computes character growth, skill training, attack values and monster rewards from the arguments
 * alone; `Train` is the one function that also changes them. Derived values count only what an
 * attribute or skill has above its starting value. `AttributeFactor` and `SkillFactor` turn that
 * surplus into multipliers from 1 up, which basic attacks and spells share. Monster rewards
 * measure a monster against the reference formulas for its level.
 */
#include "shared/formulas/progression.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "base/string_map.h"
#include "shared/formulas/combat_rules.h"

// The order of operations is part of each formula: client and server must agree to the last unit.
namespace Tessaril::Shared::Progression {
namespace {

constexpr double DefaultGrowth = 0.5;
constexpr double FactorPerPoint = 0.015;
constexpr double MaxCritChance = 0.35;
constexpr int MinAttackIntervalMs = 1000;

constexpr std::pair<std::string_view, SkillType> SkillOfSubtype[] = {
    {"sword", SkillType::Sword},  {"dagger", SkillType::Sword},      {"axe", SkillType::Axe},
    {"club", SkillType::Club},    {"mace", SkillType::Club},         {"hammer", SkillType::Club},
    {"bow", SkillType::Distance}, {"crossbow", SkillType::Distance}, {"sling", SkillType::Distance},
    {"staff", SkillType::Magic},  {"wand", SkillType::Magic},        {"rod", SkillType::Magic},
};

double AttributeGained(double attribute) {
    return std::max(0.0, attribute - StartingAttribute);
}

double SkillGained(int skill) {
    return std::max(skill, StartingSkill) - StartingSkill;
}

}  // namespace

double Attribute(const ClassDefinition* cls, AttributeType attribute, int level, double itemBonus) {
    const double* growth = cls != nullptr ? Lookup(cls->AttributeGrowth, attribute) : nullptr;
    // Level 1 has no growth yet: with the default of 0.5, level 11 gives 10 + 5 = 15 before items.
    return (growth != nullptr ? *growth : DefaultGrowth) * std::max(0.0, level - 1.0) + StartingAttribute + itemBonus;
}

int VitalityHp(double vitality) {
    return RoundToInt(AttributeGained(vitality) * 2);
}

int SpiritMana(double spirit) {
    return RoundToInt(AttributeGained(spirit) * 2);
}

SkillType WeaponSkill(std::string_view subtype) {
    for (const auto& [name, skill] : SkillOfSubtype) {
        if (name == subtype) return skill;
    }
    return SkillType::Fist;
}

AttributeType PrimaryAttribute(SkillType skill) {
    // Shield and fist fall through to strength together with the melee weapons.
    if (skill == SkillType::Distance) return AttributeType::Dexterity;
    return skill == SkillType::Magic ? AttributeType::Intelligence : AttributeType::Strength;
}

double SkillFactor(int skill) {
    return SkillGained(skill) * FactorPerPoint + 1;
}

double AttributeFactor(double attribute) {
    return AttributeGained(attribute) * FactorPerPoint + 1;
}

std::int64_t TriesToAdvance(int skill, double classMultiplier) {
    // A multiplier of 0 or below selects the base of 50. With a multiplier of 1, skill 12 needs 25
    // * 1.08 * 1.08 = 29.16, so 30 tries.
    const double firstLevel = classMultiplier > 0 ? classMultiplier * 25 : 50;
    return CeilToInt<std::int64_t>(firstLevel * std::pow(1.08, SkillGained(skill)));
}

int Train(int& skill, std::int64_t& progress, std::int64_t tries, double classMultiplier) {
    const int before = skill;
    progress = SaturatingAdd(progress, tries);
    // One call can cross several levels, each paid at its own price. With a multiplier of 1, skill
    // 10, progress 20 and 10 new tries, 25 are spent, 5 stay and the result is 1.
    for (; skill < MaxSkill; ++skill) {
        const std::int64_t need = TriesToAdvance(skill, classMultiplier);
        if (progress < need) break;
        progress -= need;
    }
    // At the top there is no level left to pay for, so the remainder is dropped.
    if (skill >= MaxSkill) progress = 0;
    return SaturatingSubtract(skill, before);
}

int SkillPercent(int skill, std::int64_t progress, double classMultiplier) {
    if (skill >= MaxSkill) return 0;
    // The product saturates instead of wrapping, and the clamp below keeps full or excess progress
    // at 99.
    const std::int64_t percent = SaturatingMultiply(progress, 100) / TriesToAdvance(skill, classMultiplier);
    return static_cast<int>(Clamp(percent, 0, 99));
}

DamageRange BasicAttack(int level, int weaponAttack, double primaryAttribute, int skill) {
    // Level 10 with a weapon attack of 20 and starting values gives a base of 38, so 19 to 57
    // damage.
    const double base = (level * 1.5 + 3 + weaponAttack) * AttributeFactor(primaryAttribute) * SkillFactor(skill);
    return {std::max(1, RoundToInt(base * 0.5)), std::max(1, RoundToInt(base * 1.5))};
}

double SpellFactor(double attribute, int skill) {
    return AttributeFactor(attribute) * SkillFactor(skill);
}

double CritChance(double dexterity, double itemPercent) {
    // Dexterity 60 and an item bonus of 10 give 0.13 + 0.1 = 0.23.
    return std::min(MaxCritChance, itemPercent / 100 + (AttributeGained(dexterity) * 0.002 + 0.03));
}

int AttackIntervalMs(double speed, double itemAttackSpeed) {
    // The rate is at least 1, so the division cannot meet a zero and a penalty from items cannot
    // slow the attack.
    const double rate = std::max(0.0, itemAttackSpeed) + (AttributeGained(speed) * 0.004 + 1);
    return std::max(MinAttackIntervalMs, RoundToInt(CombatRules::PlayerAttackIntervalMs / rate));
}

int ReferenceMonsterHp(int level) {
    return RoundToInt(level * 15.0 + level * 0.25 * level);
}

double ReferenceMonsterDamage(int level) {
    return level + 2.0;
}

double ReferenceMonsterXp(int level) {
    return level * 4.0 + 6 + level * 0.3 * level;
}

std::int64_t MonsterXp(int level, int hp, double damagePerSecond, bool boss) {
    // At level 0 the reference hit points would be 0, and the toughness a division by zero.
    level = std::max(1, level);
    // A danger of 1 means half the reference damage per second. Together with the reference hit
    // points it earns the reference experience; beyond three times that rate, danger adds nothing.
    const double danger = std::min(damagePerSecond / (ReferenceMonsterDamage(level) * 0.5), 3.0);
    const double toughness = static_cast<double>(hp) / ReferenceMonsterHp(level);
    const double xp = (boss ? 1.5 : 1) * (ReferenceMonsterXp(level) * (danger * 0.3 + toughness * 0.7));

    // From 100 up the reward is a multiple of 5: 206 becomes 205.
    if (xp >= 100) return SaturatingMultiply(RoundToInt<std::int64_t>(xp / 5), 5);
    return std::max<std::int64_t>(1, RoundToInt<std::int64_t>(xp));
}

double LevelDifferenceXpFactor(int playerLevel, int monsterLevel) {
    // As a double, the difference cannot overflow. Three levels above give 1.12 and five or more
    // 1.2; up to five below change nothing, and eight below give 0.7.
    const double above = static_cast<double>(monsterLevel) - playerLevel;
    if (above > 0) return std::min(1.2, above * 0.04 + 1);
    if (above < -5) return std::max(0.1, 1 - (-above - 5) * 0.1);
    return 1;
}

}  // namespace Tessaril::Shared::Progression
