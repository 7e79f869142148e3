#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "shared/definitions/class_definition.h"
#include "shared/formulas/damage_range.h"

namespace Tessaril::Shared::Progression {

inline constexpr double StartingAttribute = 10.0;
inline constexpr int StartingSkill = 10;
inline constexpr int MaxSkill = 200;
inline constexpr double CritMultiplier = 1.6;

/// The trainable skills.
inline constexpr std::array Skills{SkillType::Fist,     SkillType::Sword,  SkillType::Axe,  SkillType::Club,
                                   SkillType::Distance, SkillType::Shield, SkillType::Magic};

/// Without a class, or a growth of its own for the attribute, it grows by 0.5 a level.
double Attribute(const ClassDefinition* cls, AttributeType attribute, int level, double itemBonus = 0);
/// The extra hit points and mana that an attribute gives above its starting value.
int VitalityHp(double vitality);
int SpiritMana(double spirit);

/// `Fist` for anything that is not a known weapon subtype.
SkillType WeaponSkill(std::string_view subtype);
AttributeType PrimaryAttribute(SkillType skill);
double SkillFactor(int skill);
double AttributeFactor(double attribute);

std::int64_t TriesToAdvance(int skill, double classMultiplier);
/// Adds `tries` to `progress`, spends them on skill levels, and returns how many were gained.
int Train(int& skill, std::int64_t& progress, std::int64_t tries, double classMultiplier);
/// The way to the next skill level, 0 to 99.
int SkillPercent(int skill, std::int64_t progress, double classMultiplier);

DamageRange BasicAttack(int level, int weaponAttack, double primaryAttribute, int skill);
double SpellFactor(double attribute, int skill);
double CritChance(double dexterity, double itemPercent = 0);
int AttackIntervalMs(double speed, double itemAttackSpeed = 0);

/// The typical monster of a level, against which real ones are valued.
int ReferenceMonsterHp(int level);
double ReferenceMonsterDamage(int level);
double ReferenceMonsterXp(int level);

std::int64_t MonsterXp(int level, int hp, double damagePerSecond, bool boss = false);
double LevelDifferenceXpFactor(int playerLevel, int monsterLevel);

}  // namespace Tessaril::Shared::Progression
