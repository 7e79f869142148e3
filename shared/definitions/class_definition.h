/*
 * Plain data for one character class, where an absent optional differs from an empty string.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shared/definitions/enums.h"

namespace Tessaril::Shared {

/// A class, or a subclass when it names its `ParentClass`.
struct ClassDefinition {
    std::string Id;
    std::string Name;
    std::optional<std::string> ParentClass;
    std::optional<std::string> Sprite;
    int SubclassChoiceLevel = 0;
    int AttackRange = 1;
    std::optional<std::string> AttackEffect;
    double MoveSpeed = 1;
    double DefensePerLevel = 0;
    double DamageMultiplier = 1;
    int HpPerLevel = 0;
    int ManaPerLevel = 0;
    double ManaOnHit = 0;
    double DodgePerDexterity = 0;
    int CapacityPerLevel = 0;
    // Both maps may lack an entry for a given enum value. Reading through operator[] would insert
    // a 0, even among the multipliers, so look up with find.
    std::map<AttributeType, double> AttributeGrowth;
    std::map<SkillType, double> SkillMultipliers;
    std::vector<std::string> StartingItems;
    std::vector<std::string> StartingSpells;
};

}  // namespace Tessaril::Shared
