#pragma once

#include <span>

#include "tools/standin/realm.h"

/// Carrying, wearing and using things.
namespace Tessaril::StandIn::Items {

inline constexpr int BackpackSlots = 20;
inline constexpr std::string_view GoldId = "gold";

/// Tops up stacks and then takes free slots. False, with `items` unchanged, when it does not all fit.
bool Stow(const Realm& realm, std::vector<ItemView>& items, int slots, const LootItem& item);
void Remove(std::vector<ItemView>& items, Guid id);

/// So many of an item, in the rarity of its definition.
LootItem Plain(const Realm& realm, std::string_view itemId, int quantity);
/// Gold goes to the purse and the rest into the backpack: all of it, or else none and a `Refusal`.
void Give(const Realm& realm, Player& player, std::span<const LootItem> items);
void Give(const Realm& realm, Player& player, const LootItem& item);
/// Moves an item from the backpack to its slot, and what was in its way to the backpack.
void Equip(const Realm& realm, Player& player, ItemView item);

InventoryView Inventory(const Realm& realm, const Player& player);
void SendFood(const Realm& realm, const Player& player);

void OnUse(Realm& realm, Player& player, PacketReader& r);
void OnMove(Realm& realm, Player& player, PacketReader& r);

}  // namespace Tessaril::StandIn::Items
