#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/protocol/frame.h"
#include "shared/protocol/packet_reader.h"

namespace Tessaril::Shared {

struct LumoOfferView {
    std::int64_t Id = 0;
    std::string Kind{};  ///< "item", "mount" or "outfit".
    std::string Ref{};   ///< The item's definition id, or the cosmetic's catalogue id.
    std::string Sprite{};
    int Quantity = 0;
    std::string Rarity = "common";  ///< The name of a rarity, in any letter case.
    int Price = 0;
    int Limit = 0;  ///< How often one player may buy it; 0 or less for no limit.
    int Bought = 0;
    bool Owned = false;

    bool operator==(const LumoOfferView&) const = default;
};

struct LumoShopView {
    std::int64_t NpcId = 0;
    std::string NameKey{};
    std::int64_t Balance = 0;
    std::vector<LumoOfferView> Offers{};

    bool operator==(const LumoShopView&) const = default;
};

struct LumoShopBuyPayload {
    std::int64_t NpcId = 0;
    std::int64_t OfferId = 0;

    bool operator==(const LumoShopBuyPayload&) const = default;
};

/// The premium-currency shop.
namespace LumoMessages {

// Client to server.

Frame Buy(std::int64_t npcId, std::int64_t offerId);
LumoShopBuyPayload ReadBuy(PacketReader& r);

// Server to client.

Frame Shop(const LumoShopView& shop);
LumoShopView ReadShop(PacketReader& r);

}  // namespace LumoMessages

}  // namespace Tessaril::Shared
