#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/guid.h"
#include "shared/protocol/frame.h"
#include "shared/protocol/item_messages.h"
#include "shared/protocol/packet_reader.h"

namespace Tessaril::Shared {

struct DepotView {
    std::int64_t NpcId = 0;
    std::string NameKey{};
    int Slots = 0;
    std::int64_t BankGold = 0;
    std::vector<ItemView> Items{};

    bool operator==(const DepotView&) const = default;
};

struct TravelRoute {
    std::string DestinationKey{};
    int Price = 0;
    int FullPrice = 0;  ///< Above `Price` when a discount applies.

    bool operator==(const TravelRoute&) const = default;
};

struct TravelView {
    std::int64_t NpcId = 0;
    std::string NameKey{};
    std::vector<TravelRoute> Routes{};

    bool operator==(const TravelView&) const = default;
};

struct DepotItemMovePayload {
    std::int64_t NpcId = 0;
    Guid ItemId{};

    bool operator==(const DepotItemMovePayload&) const = default;
};

struct BankGoldPayload {
    std::int64_t NpcId = 0;
    std::int64_t Amount = 0;

    bool operator==(const BankGoldPayload&) const = default;
};

struct TravelGoPayload {
    std::int64_t NpcId = 0;
    std::uint8_t Route = 0;

    bool operator==(const TravelGoPayload&) const = default;
};

/// The depot, the bank and travel. A request carries the NPC id of the record that opened the window.
namespace BankMessages {

// Client to server.

Frame Deposit(std::int64_t npcId, const Guid& itemId);
Frame Withdraw(std::int64_t npcId, const Guid& itemId);
/// Reads a deposit or a withdrawal.
DepotItemMovePayload ReadItemMove(PacketReader& r);

/// A positive amount goes into the bank, a negative one comes out of it.
Frame Gold(std::int64_t npcId, std::int64_t amount);
BankGoldPayload ReadGold(PacketReader& r);

/// `route` is an index into `TravelView::Routes`.
Frame Travel(std::int64_t npcId, std::uint8_t route);
TravelGoPayload ReadTravel(PacketReader& r);

// Server to client.

Frame Depot(const DepotView& depot);
DepotView ReadDepot(PacketReader& r);

Frame TravelRoutes(const TravelView& travel);
TravelView ReadTravelRoutes(PacketReader& r);

}  // namespace BankMessages

}  // namespace Tessaril::Shared
