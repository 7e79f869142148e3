/*
 * Builds the depot, bank gold and travel messages and reads them back. A frame function writes the
 * opcode and then its fields; the matching reader begins with the first field after the opcode.
 * The two sides agree through field order alone. A braced initializer runs its reads from left to
 * right, so a reader must list its fields exactly as the writer sends them, and a change to one
 * side needs the same change on the other.
 */
#include "shared/protocol/bank_messages.h"

#include "shared/protocol/packet_writer.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared::BankMessages {
namespace {

// Unlike the inventory's, a depot's slots outnumber one byte.
void WriteDepotItem(PacketWriter& w, const ItemView& item) {
    // Quantity and slot take 16 bits each, so the reader yields 0 to 65535 for them.
    w.WriteGuid(item.Id)
        .WriteString(item.DefId)
        .WriteUInt16(Wire::Low16(item.Quantity))
        .WriteEnum(item.Rarity)
        .WriteUInt16(Wire::Low16(item.Slot));
}

ItemView ReadDepotItem(PacketReader& r) {
    return {
        .Id = r.ReadGuid(),
        .DefId = r.ReadString(),
        .Quantity = r.ReadUInt16(),
        .Rarity = r.ReadEnum<Rarity>(),
        .Slot = r.ReadUInt16(),
    };
}

void WriteRoute(PacketWriter& w, const TravelRoute& route) {
    w.WriteString(route.DestinationKey).WriteInt32(route.Price).WriteInt32(route.FullPrice);
}

TravelRoute ReadRoute(PacketReader& r) {
    return {.DestinationKey = r.ReadString(), .Price = r.ReadInt32(), .FullPrice = r.ReadInt32()};
}

}  // namespace

Frame Deposit(std::int64_t npcId, const Guid& itemId) {
    return PacketWriter(Opcode::DepotDeposit).WriteInt64(npcId).WriteGuid(itemId).ToArray();
}

Frame Withdraw(std::int64_t npcId, const Guid& itemId) {
    return PacketWriter(Opcode::DepotWithdraw).WriteInt64(npcId).WriteGuid(itemId).ToArray();
}

// Serves both opcodes, because `Deposit` and `Withdraw` write the same two fields. The result does
// not say which of them it was, so the caller has to go by the opcode.
DepotItemMovePayload ReadItemMove(PacketReader& r) {
    return {.NpcId = r.ReadInt64(), .ItemId = r.ReadGuid()};
}

// The direction has no flag of its own: the sign crosses the wire, so -500 arrives as -500.
Frame Gold(std::int64_t npcId, std::int64_t amount) {
    return PacketWriter(Opcode::BankGold).WriteInt64(npcId).WriteInt64(amount).ToArray();
}

BankGoldPayload ReadGold(PacketReader& r) {
    return {.NpcId = r.ReadInt64(), .Amount = r.ReadInt64()};
}

Frame Travel(std::int64_t npcId, std::uint8_t route) {
    return PacketWriter(Opcode::TravelGo).WriteInt64(npcId).WriteByte(route).ToArray();
}

TravelGoPayload ReadTravel(PacketReader& r) {
    return {.NpcId = r.ReadInt64(), .Route = r.ReadByte()};
}

Frame Depot(const DepotView& depot) {
    return PacketWriter(Opcode::DepotOpen)
        .WriteInt64(depot.NpcId)
        .WriteString(depot.NameKey)
        .WriteUInt16(Wire::Low16(depot.Slots))
        .WriteInt64(depot.BankGold)
        .WriteList16(depot.Items, WriteDepotItem)
        .ToArray();
}

// Each item brings its own slot number, so its place in the list need not match its slot.
DepotView ReadDepot(PacketReader& r) {
    return {
        .NpcId = r.ReadInt64(),
        .NameKey = r.ReadString(),
        .Slots = r.ReadUInt16(),
        .BankGold = r.ReadInt64(),
        .Items = r.ReadList16(ReadDepotItem),
    };
}

// The order of the routes matters, since `Travel` sends back a one-byte index into this list.
Frame TravelRoutes(const TravelView& travel) {
    return PacketWriter(Opcode::TravelOpen)
        .WriteInt64(travel.NpcId)
        .WriteString(travel.NameKey)
        .WriteList8(travel.Routes, WriteRoute)
        .ToArray();
}

TravelView ReadTravelRoutes(PacketReader& r) {
    return {.NpcId = r.ReadInt64(), .NameKey = r.ReadString(), .Routes = r.ReadList8(ReadRoute)};
}

}  // namespace Tessaril::Shared::BankMessages
