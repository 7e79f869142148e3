/*
 * Encodes and decodes inventory, item use, food and notice messages. Items pass through WriteItem
 * and ReadItem, wrapped by the public WriteItems and ReadItems, which handle a whole list. Each
 * reader has to take the fields in the order its writer put them, since nothing in these functions
 * labels a field.
 */
#include "shared/protocol/item_messages.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "base/numbers.h"
#include "shared/protocol/packet_writer.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared::ItemMessages {
namespace {

// Passed by InventoryUpdate, whose two item lists make it the bulkiest frame here; the others give
// PacketWriter the opcode alone.
constexpr std::size_t InventoryInitialCapacity = 256;

// Quantity takes 16 bits and Slot one byte, so a slot must lie in 0..255 to arrive unchanged.
void WriteItem(PacketWriter& w, const ItemView& item) {
    w.WriteGuid(item.Id)
        .WriteString(item.DefId)
        .WriteUInt16(Wire::Low16(item.Quantity))
        .WriteEnum(item.Rarity)
        .WriteByte(Wire::Low8(item.Slot));
}

ItemView ReadItem(PacketReader& r) {
    return {
        .Id = r.ReadGuid(),
        .DefId = r.ReadString(),
        .Quantity = r.ReadUInt16(),
        .Rarity = r.ReadEnum<Rarity>(),
        .Slot = r.ReadByte(),
    };
}

}  // namespace

Frame UseItem(const Guid& itemId) {
    return PacketWriter(Opcode::UseItem).WriteGuid(itemId).ToArray();
}

Guid ReadUseItem(PacketReader& r) {
    return r.ReadGuid();
}

Frame MoveItem(const Guid& itemId, MoveItemTarget target) {
    return PacketWriter(Opcode::MoveItem).WriteGuid(itemId).WriteEnum(target).ToArray();
}

// Discard is the highest target accepted; a new target placed after it needs this bound moved too.
MoveItemPayload ReadMoveItem(PacketReader& r) {
    return {.ItemId = r.ReadGuid(), .Target = r.ReadEnumUpTo(MoveItemTarget::Discard, "Destino de item inválido.")};
}

Frame InventoryUpdate(const InventoryView& inventory) {
    PacketWriter w(Opcode::InventoryUpdate, InventoryInitialCapacity);
    w.WriteInt32(inventory.WeightCenti)
        .WriteInt32(inventory.CapacityCenti)
        .WriteByte(Wire::Low8(inventory.BackpackSlots));
    // Equipment goes before the backpack, and only this order tells the two lists apart. It also
    // decides what Slot means in each item.
    WriteItems(w, inventory.Equipment);
    WriteItems(w, inventory.Backpack);
    return w.ToArray();
}

// Filled by separate statements because the numbers come first on the wire, while InventoryView
// declares its lists first; designated initialisers would force the declaration order.
InventoryView ReadInventoryUpdate(PacketReader& r) {
    InventoryView inventory;
    inventory.WeightCenti = r.ReadInt32();
    inventory.CapacityCenti = r.ReadInt32();
    inventory.BackpackSlots = r.ReadByte();
    ReadItems(r, inventory.Equipment);
    ReadItems(r, inventory.Backpack);
    return inventory;
}

// The time is saturated to 32 bits before the floor of 0 is applied: 3000000000 ms is sent as
// 2147483647, and -5 as 0. Casting first could turn a long duration into a negative number.
Frame FoodStatus(std::string_view itemDefId, int bonusPercent, std::int64_t remainingMs) {
    return PacketWriter(Opcode::FoodStatus)
        .WriteString(itemDefId)
        .WriteUInt16(Wire::Clamp16(bonusPercent))
        .WriteInt32(std::max(0, Saturate<std::int32_t>(remainingMs)))
        .ToArray();
}

FoodStatusPayload ReadFoodStatus(PacketReader& r) {
    return {.ItemDefId = r.ReadString(), .BonusPercent = r.ReadUInt16(), .RemainingMs = r.ReadInt32()};
}

Frame SystemMessage(std::string_view key, std::string_view arg) {
    return PacketWriter(Opcode::SystemMessage).WriteString(key).WriteString(arg).ToArray();
}

SystemMessagePayload ReadSystemMessage(PacketReader& r) {
    return {.Key = r.ReadString(), .Arg = r.ReadString()};
}

void WriteItems(PacketWriter& w, std::span<const ItemView> items) {
    w.WriteList8(items, WriteItem);
}

void ReadItems(PacketReader& r, std::vector<ItemView>& items) {
    // The whole list is decoded before `items` is touched. Its entries are then moved, not copied,
    // behind those already there.
    std::vector<ItemView> read = r.ReadList8(ReadItem);
    items.insert(items.end(), std::move_iterator(read.begin()), std::move_iterator(read.end()));
}

}  // namespace Tessaril::Shared::ItemMessages
