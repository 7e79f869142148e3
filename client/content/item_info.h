#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/definitions/enums.h"

namespace Tessaril::Client {

/// The built-in icon drawn for an item that has no picture of its own.
enum class EquipmentSlotIcon : std::int32_t {
    Head,
    Amulet,
    Body,
    Weapon,
    Shield,
    Legs,
    Ring,
    Feet,
    Ammo,
    Potion,
    Bag,
    Staff,
    Bow,
    Fist,
    Robe,
    Coin,
    ManaPotion,
    Food,
};

/// What the client knows of one kind of item.
struct ItemInfo {
    struct Stat {
        std::string Name;
        double Value = 0;
    };

    std::string Id{};
    std::string NameKey{};
    std::string Slot = "none";
    Shared::Rarity Rarity = Shared::Rarity::Common;
    double Weight = 0;
    int RequiredLevel = 0;
    std::vector<std::string> Classes{};  ///< Empty: every class may use it.
    std::vector<Stat> Stats{};           ///< In the order of the file.
    bool Consumable = false;
    std::string Type{};
    std::string Subtype{};
    int SellPrice = 0;  ///< 0: shops do not buy it.

    /// 0 for a stat that the item lacks.
    double StatOf(std::string_view name) const;

    bool IsFood() const { return Consumable && StatOf("regen") > 0; }
    bool IsHealthPotion() const { return Consumable && StatOf("heal") > 0; }
    /// A potion that restores both is a health potion only.
    bool IsManaPotion() const { return Consumable && StatOf("mana") > 0 && StatOf("heal") <= 0; }

    EquipmentSlotIcon Icon() const;
};

}  // namespace Tessaril::Client
