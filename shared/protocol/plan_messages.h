#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shared/protocol/frame.h"
#include "shared/protocol/packet_reader.h"
#include "shared/rules/catalog_entry.h"
#include "shared/rules/plan_benefits.h"

namespace Tessaril::Shared {

struct GiftReward {
    std::string Kind{};  ///< "gold", or any other kind for the item named by `Ref`.
    std::string Ref{};
    int Quantity = 0;
    std::string Rarity{};

    bool operator==(const GiftReward&) const = default;
};

/// A gift of a premium plan, to be claimed at a depot.
struct GiftView {
    std::int64_t Id = 0;
    std::string Title{};  ///< Shown as it is: not a text key.
    std::vector<GiftReward> Rewards{};

    bool operator==(const GiftView&) const = default;
};

struct GiftClaimPayload {
    std::int64_t NpcId = 0;
    std::int64_t GiftId = 0;

    bool operator==(const GiftClaimPayload&) const = default;
};

struct GiftListPayload {
    std::int64_t NpcId = 0;
    std::vector<GiftView> Gifts{};

    bool operator==(const GiftListPayload&) const = default;
};

struct CatalogPayload {
    std::vector<CatalogEntry> Entries{};
    std::vector<std::string> Owned{};  ///< The catalogue keys of the player's cosmetics.

    bool operator==(const CatalogPayload&) const = default;
};

/// Premium plans, their gifts and the cosmetics catalogue. Plans and entries are checked where they are applied.
namespace PlanMessages {

/// A plan's fractions travel multiplied by this.
inline constexpr double Scale = 10000.0;

// Client to server.

Frame Claim(std::int64_t npcId, std::int64_t giftId);
GiftClaimPayload ReadClaim(PacketReader& r);

// Server to client.

/// `LumosOnActivate` and `LumosDailyCap` do not travel.
Frame Config(std::span<const PlanBenefits> plans);
std::vector<PlanBenefits> ReadConfig(PacketReader& r);

/// Sends the first 255 rewards of each gift.
Frame Gifts(std::int64_t npcId, std::span<const GiftView> gifts);
GiftListPayload ReadGifts(PacketReader& r);

/// Sends the first 255 plan keys of each entry.
Frame Catalog(std::span<const CatalogEntry> entries, std::span<const std::string> owned);
CatalogPayload ReadCatalog(PacketReader& r);

}  // namespace PlanMessages

}  // namespace Tessaril::Shared
