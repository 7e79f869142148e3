/*
 * Plain data for one item: its requirements, fixed stats and affix pool sit inside it by value, so
 * copying a definition copies them all.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shared/definitions/enums.h"

namespace Tessaril::Shared {

/// An empty `Classes` admits every class; `Attributes` holds minimum values.
struct ItemRequirements {
    int Level = 0;
    std::vector<std::string> Classes;
    std::map<AttributeType, int> Attributes;
};

/// One entry of an item's affix pool.
struct StatRange {
    std::string Stat;
    double Min = 0;
    double Max = 0;
};

struct ItemDefinition {
    std::string Id;
    std::string Name;
    ItemType Type = ItemType::Weapon;
    std::optional<std::string> Subtype;
    EquipmentSlot Slot = EquipmentSlot::None;
    bool TwoHanded = false;
    // The type is qualified because the member of the same name hides the enum inside this struct.
    Shared::Rarity Rarity = Shared::Rarity::Common;
    double Weight = 0;
    bool Stackable = false;
    // Together with `Stackable` being false, the default describes an item held one to a stack.
    int MaxStack = 1;
    ItemRequirements Requirements;
    std::map<std::string, double> BaseStats;
    std::vector<StatRange> AffixPool;
    BindType Bind = BindType::None;
    bool Forgeable = false;
    int BuyPrice = 0;
    int SellPrice = 0;
    std::optional<std::string> Sprite;
    std::optional<std::string> Sound;
};

}  // namespace Tessaril::Shared
