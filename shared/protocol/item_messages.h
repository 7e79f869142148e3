#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/guid.h"
#include "shared/definitions/enums.h"
#include "shared/protocol/frame.h"
#include "shared/protocol/packet_reader.h"

namespace Tessaril::Shared {

class PacketWriter;

enum class MoveItemTarget : std::uint8_t { Backpack, Discard };

/// One item instance.
struct ItemView {
    Guid Id{};
    std::string DefId{};
    int Quantity = 0;
    Shared::Rarity Rarity = Shared::Rarity::Common;
    int Slot = 0;  ///< An `EquipmentSlot` value when equipped, else the cell in the backpack or the depot.

    bool operator==(const ItemView&) const = default;
};

struct InventoryView {
    std::vector<ItemView> Equipment{};
    std::vector<ItemView> Backpack{};
    int BackpackSlots = 0;
    int WeightCenti = 0;
    int CapacityCenti = 0;

    bool operator==(const InventoryView&) const = default;
};

struct MoveItemPayload {
    Guid ItemId{};
    MoveItemTarget Target = MoveItemTarget::Backpack;

    bool operator==(const MoveItemPayload&) const = default;
};

struct FoodStatusPayload {
    std::string ItemDefId{};
    int BonusPercent = 0;
    int RemainingMs = 0;

    bool operator==(const FoodStatusPayload&) const = default;
};

struct SystemMessagePayload {
    std::string Key{};
    std::string Arg{};  ///< Fills the key's placeholder; may itself be a text key, or empty.

    bool operator==(const SystemMessagePayload&) const = default;
};

/// The inventory, the food effect and the server's notices.
namespace ItemMessages {

// Client to server.

/// The server equips, unequips, eats or uses the item.
Frame UseItem(const Guid& itemId);
Guid ReadUseItem(PacketReader& r);

Frame MoveItem(const Guid& itemId, MoveItemTarget target);
/// Rejects a target that has no name.
MoveItemPayload ReadMoveItem(PacketReader& r);

// Server to client.

Frame InventoryUpdate(const InventoryView& inventory);
InventoryView ReadInventoryUpdate(PacketReader& r);

/// Both numbers are clamped into their fields, and never negative.
Frame FoodStatus(std::string_view itemDefId, int bonusPercent, std::int64_t remainingMs);
FoodStatusPayload ReadFoodStatus(PacketReader& r);

Frame SystemMessage(std::string_view key, std::string_view arg = {});
SystemMessagePayload ReadSystemMessage(PacketReader& r);

// The item list of the inventory.

void WriteItems(PacketWriter& w, std::span<const ItemView> items);
/// Appends to `items`.
void ReadItems(PacketReader& r, std::vector<ItemView>& items);

}  // namespace ItemMessages

}  // namespace Tessaril::Shared
