#pragma once

#include <cstdint>
#include <string_view>

#include "shared/formulas/damage_range.h"

/// Chances and shares are reals from 0 to 1, and ranges are in tiles.
namespace Tessaril::Shared::CombatRules {

inline constexpr int PlayerAttackIntervalMs = 2000;
inline constexpr int MeleeRange = 1;
inline constexpr int MonsterAggroRange = 5;
inline constexpr int MonsterLoseInterestRange = 10;
inline constexpr double MonsterBaseTilesPerSecond = 3.0;

inline constexpr int OutOfCombatMs = 5000;
inline constexpr int LogoutBlockMs = 15000;
inline constexpr int PvpLogoutBlockMs = 60000;
inline constexpr int DisconnectedInFightMaxMs = 180000;

inline constexpr double MaxDefenseReduction = 0.6;
inline constexpr double MaxBlockChance = 0.35;
inline constexpr double MaxBarrierChance = 0.2;
inline constexpr double MaxDodgeChance = 0.15;
inline constexpr double MaxResistance = 0.3;

inline constexpr int PotionCooldownMs = 1000;
inline constexpr int RegenIntervalMs = 2000;
inline constexpr int ManaRegenDelayMs = 8000;
inline constexpr int InCombatHpRegenPercent = 20;
inline constexpr int InCombatManaRegenPercent = 20;

DamageRange PlayerMeleeDamage(int level, int weaponAttack = 0);

/// The nominal share of damage that defence removes.
double DefenseReduction(int defense, int attackerLevel);
/// Defence works at 80 % to 120 % of its nominal share, by `roll01` in [0, 1). A hit always leaves at least 1.
int ReduceByDefense(int damage, int defense, int attackerLevel, double roll01);

double DefenseSkillBonus(int defenseSkill);
/// The skill counts only together with an item that blocks, or raises a barrier.
double BlockChance(double itemBlockPercent, int defenseSkill);
double BarrierChance(double itemBarrierPercent, int defenseSkill);
double DodgeChance(double dexterity, double perPoint);

bool IsPhysicalMonsterAttack(std::string_view type);
/// A resistance acts between -0.5 and `MaxResistance`. A hit always leaves at least 1.
int ApplyResistance(int damage, double resistance);

int HpRegen(int maxHp);
int ManaRegen(int level, double spirit);
/// The whole points of one tick; `carry` takes the hundredths left over to the next.
int RegenTick(int baseAmount, int foodBonusPercent, int ratePercent, int& carry);

/// 7 % more per level above the spell's minimum.
int SpellManaCost(int baseCost, int minLevel, int casterLevel);

/// The part of a monster's experience earned by dealing `damage` of `totalDamage`.
std::int64_t XpShare(std::int64_t monsterXp, std::int64_t damage, std::int64_t totalDamage);

}  // namespace Tessaril::Shared::CombatRules
