#pragma once

#include "shared/formulas/damage_range.h"
#include "tools/standin/realm.h"

/// What follows from a character's class, level, equipment and buffs.
namespace Tessaril::StandIn::Figures {

/// Of an item's definition; 0 when it has no such stat.
double Stat(const ItemDefinition& item, std::string_view stat);

double Attribute(const Realm& realm, const Player& player, AttributeType attribute);
int MaxHp(const Realm& realm, const Player& player);
int MaxMana(const Realm& realm, const Player& player);
int Defense(const Realm& realm, const Player& player);
/// Rounded as it travels, so that the client predicts the same step durations.
double TilesPerSecond(const Realm& realm, const Player& player);

Skill SkillOf(const Player& player, SkillType skill);
/// How much slower than usual the class learns the skill; 0 when it says nothing.
double SkillMultiplier(const Player& player, SkillType skill);
SkillType AttackSkill(const Realm& realm, const Player& player);
DamageRange AttackDamage(const Realm& realm, const Player& player);
int AttackRange(const Realm& realm, const Player& player);
int AttackIntervalMs(const Realm& realm, const Player& player);
double CritChance(const Realm& realm, const Player& player);
double SpellFactor(const Realm& realm, const Player& player);

bool Knows(const Player& player, const SpellDefinition& spell);
bool MayBecome(const Player& player, const ClassDefinition& subclass);
/// The sheet of the class, without an outfit.
std::string BaseSprite(const Player& player);

}  // namespace Tessaril::StandIn::Figures
