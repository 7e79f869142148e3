/*
 * Looks up an item's stats by name and picks its built-in icon, first by where it is worn, then by
 * what it does.
 */
#include "client/content/item_info.h"

#include <algorithm>

namespace Tessaril::Client {
namespace {

using enum EquipmentSlotIcon;

struct WornIcon {
    std::string_view Slot;
    // Empty fits every id, so such a row must follow the more specific rows of its slot.
    std::string_view IdPrefix;
    EquipmentSlotIcon Icon;
};

// The first row that fits decides.
constexpr WornIcon WornIcons[] = {
    {"head", "", Head},         {"amulet", "", Amulet},
    {"body", "robe_", Robe},    {"body", "", Body},
    {"off_hand", "", Shield},   {"legs", "", Legs},
    {"ring", "", Ring},         {"feet", "", Feet},
    {"ammo", "", Ammo},         {"main_hand", "staff_", Staff},
    {"main_hand", "bow_", Bow}, {"main_hand", "wraps_", Fist},
    {"main_hand", "", Weapon},
};

}  // namespace

double ItemInfo::StatOf(std::string_view name) const {
    const auto stat = std::ranges::find(Stats, name, &Stat::Name);
    return stat != Stats.end() ? stat->Value : 0;
}

EquipmentSlotIcon ItemInfo::Icon() const {
    for (const WornIcon& worn : WornIcons) {
        // In "main_hand", "bow_oak" stops at the bow row, while "sword_oak" runs on to the plain
        // weapon.
        if (Slot == worn.Slot && Id.starts_with(worn.IdPrefix)) return worn.Icon;
    }
    if (Id == "gold") return Coin;
    // Food is tested first, so a consumable with both "regen" and "mana" shows as food.
    if (IsFood()) return Food;
    if (IsManaPotion()) return ManaPotion;
    return Consumable ? Potion : Bag;
}

}  // namespace Tessaril::Client
