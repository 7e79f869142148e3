/*
 * Items lie in two lists, backpack and equipment, and a message names one by its id. OnUse takes
 * off a worn item, wears a carried one or consumes it, and OnMove discards or takes off. Changes
 * that can fail halfway are made on copies, which replace the player's lists only at the end, so a
 * Refusal leaves the player as before. Weights are compared in hundredths, as whole numbers.
 */
#include "tools/standin/items.h"

#include <algorithm>

#include "base/numbers.h"
#include "shared/formulas/combat_rules.h"
#include "shared/rules/character_rules.h"
#include "shared/rules/equip_rules.h"
#include "tools/standin/figures.h"
#include "tools/standin/vitals.h"

namespace Tessaril::StandIn::Items {
namespace {

// Gives the lowest unused slot number, so gaps are filled first.
std::optional<int> FreeSlot(const std::vector<ItemView>& items, int slots) {
    for (int slot = 0; slot < slots; ++slot) {
        if (std::ranges::count(items, slot, &ItemView::Slot) == 0) return slot;
    }
    return std::nullopt;
}

int WeightCenti(const Realm& realm, const std::vector<ItemView>& items) {
    double weight = 0;
    for (const ItemView& item : items) weight += realm.Item(item.DefId).Weight * item.Quantity;
    // Rounded once, after adding up: three items of 0.35 make 1.05 and so 105.
    return RoundToInt(weight * 100);
}

int CapacityCenti(const Player& player) {
    return CharacterRules::Capacity(*player.Class, player.Level) * 100;
}

/// Keeps the item's identity, unlike `Stow`.
void PutInFreeSlot(std::vector<ItemView>& backpack, ItemView item) {
    const std::optional<int> slot = FreeSlot(backpack, BackpackSlots);
    Require(slot.has_value(), "inventory.full");
    item.Slot = *slot;
    backpack.push_back(std::move(item));
}

// The order matters: with a full backpack the first step raises a refusal while the item is still
// worn.
void Unequip(Player& player, const ItemView& worn) {
    PutInFreeSlot(player.Backpack, worn);
    Remove(player.Equipment, worn.Id);
}

// A two-handed item also clashes with the off hand, whichever of the two is already worn.
bool Clash(const ItemDefinition& a, const ItemDefinition& b) {
    return a.Slot == b.Slot || (a.TwoHanded && b.Slot == EquipmentSlot::OffHand) ||
           (b.TwoHanded && a.Slot == EquipmentSlot::OffHand);
}

void Eat(const Realm& realm, Player& player, const ItemDefinition& food) {
    const int bonus = RoundToInt(Figures::Stat(food, FoodRules::RegenStat));
    // The stat is in seconds, so 1.5 becomes 1500 ms.
    const int durationMs = RoundToInt(Figures::Stat(food, FoodRules::DurationStat) * 1000);
    // The new meal is worked out apart from the player, so the refusals below leave the current
    // one running.
    const FoodRules::Meal meal = FoodRules::Eat(player.Meal.Bonus, player.Meal.UntilMs, bonus, durationMs, realm.Now);
    Require(meal.Result != EatResult::NotFood, "inventory.cannot_use");
    Require(meal.Result != EatResult::Full, "food.full");
    Require(meal.Result != EatResult::Weaker, "food.weaker");
    player.Meal = meal;
    player.Food = food.Id;
    SendFood(realm, player);
}

void Consume(Realm& realm, Player& player, ItemView& stack) {
    const ItemDefinition& item = realm.Item(stack.DefId);
    const int hp = RoundToInt(Figures::Stat(item, "heal"));
    const int mana = RoundToInt(Figures::Stat(item, "mana"));
    if (hp > 0 || mana > 0) {
        // Returns before the count goes down, so a potion used during the cooldown isn't lost.
        if (!realm.InTime(player.NextPotionAt)) return;
        player.NextPotionAt = realm.Now + CombatRules::PotionCooldownMs;
        Vitals::Heal(realm, player, hp);
        player.Mana = std::min(player.Mana + mana, Figures::MaxMana(realm, player));
    } else {
        Eat(realm, player, item);
    }
    // Reached only if the item took effect, since a refusal from Eat skips it. Removing the item
    // invalidates the stack reference, so this has to stay last.
    if (--stack.Quantity == 0) Remove(player.Backpack, stack.Id);
}

}  // namespace

bool Stow(const Realm& realm, std::vector<ItemView>& items, int slots, const LootItem& item) {
    const int maxStack = realm.Item(item.DefId).MaxStack;
    // With stacks of at most 10, adding 15 to a stack of 7 puts 3 there and leaves 12, which
    // become new stacks of 10 and 2.
    std::vector<ItemView> result = items;
    int left = item.Quantity;
    for (ItemView& stack : result) {
        if (stack.DefId != item.DefId || stack.Rarity != item.Rarity) continue;
        const int added = std::min(left, maxStack - stack.Quantity);
        stack.Quantity += added;
        left -= added;
    }
    // Subtracts a full stack even for the last, smaller one, so left may end below zero, which
    // also ends the loop.
    for (; left > 0; left -= maxStack) {
        const std::optional<int> slot = FreeSlot(result, slots);
        if (!slot) return false;
        result.push_back({Guid::New(), item.DefId, std::min(left, maxStack), item.Rarity, *slot});
    }
    items = std::move(result);
    return true;
}

// The id is taken by value because callers pass the id of an element in this very list, which
// erasing moves or destroys.
void Remove(std::vector<ItemView>& items, Guid id) {
    std::erase_if(items, [&id](const ItemView& item) { return item.Id == id; });
}

LootItem Plain(const Realm& realm, std::string_view itemId, int quantity) {
    const ItemDefinition& item = realm.Item(itemId);
    return {item.Id, quantity, item.Rarity};
}

void Give(const Realm& realm, Player& player, std::span<const LootItem> items) {
    std::vector<ItemView> backpack = player.Backpack;
    std::int64_t gold = player.Gold;
    for (const LootItem& item : items) {
        if (item.DefId == GoldId) {
            // A sum beyond the range stays at the limit instead of overflowing.
            gold = SaturatingAdd(gold, item.Quantity);
        } else {
            // Both checks run on the copy after each item, and worn equipment counts towards the
            // weight. One item too many therefore refuses the whole list, gold included.
            Require(Stow(realm, backpack, BackpackSlots, item), "inventory.full");
            Require(WeightCenti(realm, backpack) + WeightCenti(realm, player.Equipment) <= CapacityCenti(player),
                    "inventory.too_heavy");
        }
    }
    player.Backpack = std::move(backpack);
    player.Gold = gold;
}

void Give(const Realm& realm, Player& player, const LootItem& item) {
    Give(realm, player, std::span(&item, 1));
}

void Equip(const Realm& realm, Player& player, ItemView item) {
    const ItemDefinition& definition = realm.Item(item.DefId);
    std::vector<ItemView> backpack = player.Backpack;
    std::vector<ItemView> equipment;
    // Taking the new item out first frees its slot for what it replaces. A one-for-one swap thus
    // works with a full backpack, but a two-handed item that displaces two others needs one more
    // free slot.
    Remove(backpack, item.Id);
    for (const ItemView& worn : player.Equipment) {
        if (Clash(definition, realm.Item(worn.DefId))) {
            PutInFreeSlot(backpack, worn);
        } else {
            equipment.push_back(worn);
        }
    }
    item.Slot = static_cast<int>(definition.Slot);
    equipment.push_back(std::move(item));
    player.Backpack = std::move(backpack);
    player.Equipment = std::move(equipment);
}

InventoryView Inventory(const Realm& realm, const Player& player) {
    return {player.Equipment, player.Backpack, BackpackSlots,
            WeightCenti(realm, player.Equipment) + WeightCenti(realm, player.Backpack), CapacityCenti(player)};
}

void SendFood(const Realm& realm, const Player& player) {
    // Sends the time that is left, not the moment the meal ends.
    realm.Send(player, ItemMessages::FoodStatus(player.Food, player.Meal.Bonus, player.Meal.UntilMs - realm.Now));
}

void OnUse(Realm& realm, Player& player, PacketReader& r) {
    const Guid id = ItemMessages::ReadUseItem(r);
    // Taking off comes before the checks, so it needs neither health nor the right class or level.
    if (const ItemView* worn = FindById(player.Equipment, id)) return Unequip(player, *worn);
    ItemView* carried = FindById(player.Backpack, id);
    if (carried == nullptr || player.Hp == 0) return;

    const ItemDefinition& item = realm.Item(carried->DefId);
    const EquipCheck check = EquipRules::CanUse(item, player.BaseClassId(), player.Class->Id, player.Level, {});
    // A level that is too low has its own message, and every other failure is reported as the
    // wrong class.
    Require(check != EquipCheck::LevelTooLow, "inventory.level_too_low");
    Require(check == EquipCheck::Ok, "inventory.wrong_class");
    if (item.Slot != EquipmentSlot::None) return Equip(realm, player, *carried);
    Consume(realm, player, *carried);
}

void OnMove(Realm& /*realm*/, Player& player, PacketReader& r) {
    const auto [id, target] = ItemMessages::ReadMoveItem(r);
    if (target == MoveItemTarget::Discard) {
        // The id may be in either list, and Remove does nothing where it is missing.
        Remove(player.Backpack, id);
        Remove(player.Equipment, id);
    } else if (const ItemView* worn = FindById(player.Equipment, id)) {
        Unequip(player, *worn);
    }
}

}  // namespace Tessaril::StandIn::Items
