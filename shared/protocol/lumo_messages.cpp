/*
 * Encodes and decodes the two messages of the premium shop: the server sends a shop with its
 * offers, and the client answers with the ids of the NPC and the offer it wants. Reader and writer
 * must agree on the field order.
 */
#include "shared/protocol/lumo_messages.h"

#include "shared/protocol/packet_writer.h"

namespace Tessaril::Shared::LumoMessages {
namespace {

// Rarity is sent as text, not as an enum as in the item messages. The counts and the price keep
// their full 32 bits, so none of them needs clamping.
void WriteOffer(PacketWriter& w, const LumoOfferView& offer) {
    w.WriteInt64(offer.Id)
        .WriteString(offer.Kind)
        .WriteString(offer.Ref)
        .WriteString(offer.Sprite)
        .WriteInt32(offer.Quantity)
        .WriteString(offer.Rarity)
        .WriteInt32(offer.Price)
        .WriteInt32(offer.Limit)
        .WriteInt32(offer.Bought)
        .WriteBool(offer.Owned);
}

LumoOfferView ReadOffer(PacketReader& r) {
    return {
        .Id = r.ReadInt64(),
        .Kind = r.ReadString(),
        .Ref = r.ReadString(),
        .Sprite = r.ReadString(),
        .Quantity = r.ReadInt32(),
        .Rarity = r.ReadString(),
        .Price = r.ReadInt32(),
        .Limit = r.ReadInt32(),
        .Bought = r.ReadInt32(),
        .Owned = r.ReadBool(),
    };
}

}  // namespace

// Sends neither price nor quantity, only the two ids. Both are 64-bit, so swapping them would
// decode without an error.
Frame Buy(std::int64_t npcId, std::int64_t offerId) {
    return PacketWriter(Opcode::LumoShopBuy).WriteInt64(npcId).WriteInt64(offerId).ToArray();
}

LumoShopBuyPayload ReadBuy(PacketReader& r) {
    return {.NpcId = r.ReadInt64(), .OfferId = r.ReadInt64()};
}

Frame Shop(const LumoShopView& shop) {
    return PacketWriter(Opcode::LumoShopOpen)
        .WriteInt64(shop.NpcId)
        .WriteString(shop.NameKey)
        .WriteInt64(shop.Balance)
        .WriteList16(shop.Offers, WriteOffer)
        .ToArray();
}

LumoShopView ReadShop(PacketReader& r) {
    return {
        .NpcId = r.ReadInt64(),
        .NameKey = r.ReadString(),
        .Balance = r.ReadInt64(),
        .Offers = r.ReadList16(ReadOffer),
    };
}

}  // namespace Tessaril::Shared::LumoMessages
