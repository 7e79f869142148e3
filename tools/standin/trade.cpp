/*
 * Carries out what players do at NPCs: buying, selling, banking, claiming a gift and travelling.
 * The functions that show something send a view of the current state; the handlers read a packet,
 * find the NPC in the player's view, check the terms and then change the player. Requests that
 * don't fit what the NPC offers are dropped silently, while a lack of money, space or premium
 * raises a refusal with a text key. Goods are handed over before the payment or the source stack
 * is taken, so an exception on the way costs the player nothing.
 */
#include "tools/standin/trade.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/string_map.h"
#include "shared/protocol/bank_messages.h"
#include "tools/standin/items.h"
#include "tools/standin/movement.h"
#include "tools/standin/samples.h"

namespace Tessaril::StandIn::Trade {
namespace {

// Leaves out the stack's own id: what moves between backpack and depot is the kind, quantity and
// rarity.
LootItem Contents(const ItemView& stack) {
    return {stack.DefId, stack.Quantity, stack.Rarity};
}

// The discount is a fraction: a price of 50 with a discount of 0.1 gives 45. Both the list and the
// charge use this, so the player pays the fare that was shown.
int Fare(const Realm& realm, const Player& player, const NpcTravelRoute& route) {
    return RoundToInt(route.Price * (1 - realm.PlanOf(player).TravelDiscount));
}

// Combines the sample offers with what this player has bought and owns. The list is built anew for
// each call, so changing it doesn't change the player.
std::vector<LumoOfferView> OffersFor(const Player& player) {
    std::vector<LumoOfferView> offers = Samples::Offers();
    for (LumoOfferView& offer : offers) {
        if (const int* bought = Lookup(player.OffersBought, offer.Id)) offer.Bought = *bought;
        // The key, kind and reference joined by a colon, has to be built exactly as `OnBuyOffer`
        // stores it.
        offer.Owned = player.Owned.contains(offer.Kind + ':' + offer.Ref);
    }
    return offers;
}

}  // namespace

const Npc& NpcInView(const Realm& realm, const Player& player, EntityId id) {
    const Npc* npc = Lookup(realm.Npcs, id);
    // An unknown id and an NPC out of sight get the same refusal. The null test has to stand
    // first, as it guards the dereference.
    Require(npc != nullptr && Sees(player, *npc), "loot.too_far");
    return *npc;
}

void ShowShop(const Realm& realm, const Player& player, const Npc& npc) {
    if (!npc.Kind->Shop) return;
    ShopView shop{.NpcId = npc.Id, .NameKey = npc.Kind->Name, .Buys = npc.Kind->Shop->Buys};
    for (const std::string& itemId : npc.Kind->Shop->Sells) shop.Sells.push_back({itemId, realm.Item(itemId).BuyPrice});
    realm.Send(player, NpcMessages::Shop(shop));
}

void OnBuy(Realm& realm, Player& player, PacketReader& r) {
    const auto [npcId, itemId, quantity] = NpcMessages::ReadBuy(r);
    const std::optional<NpcShop>& shop = NpcInView(realm, player, npcId).Kind->Shop;
    // The client names the item, so it must be on this NPC's own list.
    if (!shop || std::ranges::count(shop->Sells, itemId) == 0) return;

    // Widened before multiplying: 50,000 pieces at 50,000 gold make 2,500,000,000, more than a
    // 32-bit int holds.
    const std::int64_t price = std::int64_t{realm.Item(itemId).BuyPrice} * quantity;
    Require(player.Gold >= price, "shop.not_enough_gold");
    // Comes before the payment, so that an exception from `Give` leaves the gold as it was.
    Items::Give(realm, player, Items::Plain(realm, itemId, quantity));
    player.Gold -= price;
}

void OnSell(Realm& realm, Player& player, PacketReader& r) {
    const auto [npcId, itemId] = NpcMessages::ReadSell(r);
    const std::optional<NpcShop>& shop = NpcInView(realm, player, npcId).Kind->Shop;
    const ItemView* stack = FindById(player.Backpack, itemId);
    if (!shop || !shop->Buys || stack == nullptr) return;

    // Sells the whole stack: 20 pieces at 3 gold bring 60. The sum stops at the type's limit
    // instead of overflowing. `stack` points into the backpack, so it must be read before
    // `Remove`.
    player.Gold = SaturatingAdd(player.Gold, std::int64_t{realm.Item(stack->DefId).SellPrice} * stack->Quantity);
    Items::Remove(player.Backpack, itemId);
}

void ShowDepot(const Realm& realm, const Player& player, const Npc& npc) {
    // The parentheses make this a count and a value: no gift once claimed, otherwise one.
    realm.Send(player, PlanMessages::Gifts(npc.Id, std::vector(player.GiftClaimed ? 0 : 1, Samples::WelcomeGift())));
    realm.Send(player, BankMessages::Depot(
                           {npc.Id, npc.Kind->Name, realm.PlanOf(player).DepotSlots, player.BankGold, player.Depot}));
}

void OnDeposit(Realm& realm, Player& player, PacketReader& r) {
    const auto [npcId, itemId] = BankMessages::ReadItemMove(r);
    const Npc& npc = NpcInView(realm, player, npcId);
    const ItemView* stack = FindById(player.Backpack, itemId);
    if (stack == nullptr) return;

    // The condition does the work: `Stow` puts the goods into the depot, and when it reports
    // failure the refusal leaves the backpack untouched.
    Require(Items::Stow(realm, player.Depot, realm.PlanOf(player).DepotSlots, Contents(*stack)), "depot.full");
    Items::Remove(player.Backpack, itemId);
    ShowDepot(realm, player, npc);
}

void OnWithdraw(Realm& realm, Player& player, PacketReader& r) {
    const auto [npcId, itemId] = BankMessages::ReadItemMove(r);
    const Npc& npc = NpcInView(realm, player, npcId);
    const ItemView* stack = FindById(player.Depot, itemId);
    if (stack == nullptr) return;

    // The depot gives up its stack last, so an exception from `Give` leaves it stored.
    Items::Give(realm, player, Contents(*stack));
    Items::Remove(player.Depot, itemId);
    ShowDepot(realm, player, npc);
}

void OnBankGold(Realm& realm, Player& player, PacketReader& r) {
    const auto [npcId, amount] = BankMessages::ReadGold(r);
    const Npc& npc = NpcInView(realm, player, npcId);
    // One signed amount serves both directions, positive to store and negative to take out,
    // limited to what is there. With 100 gold in hand and 30 in the bank, 500 stores 100, and -50
    // becomes -30, leaving 130 and 0.
    const std::int64_t stored = Clamp(amount, -player.BankGold, player.Gold);
    player.Gold = SaturatingSubtract(player.Gold, stored);
    player.BankGold = SaturatingAdd(player.BankGold, stored);
    ShowDepot(realm, player, npc);
}

void OnClaimGift(Realm& realm, Player& player, PacketReader& r) {
    const auto [npcId, giftId] = PlanMessages::ReadClaim(r);
    const Npc& npc = NpcInView(realm, player, npcId);
    const GiftView gift = Samples::WelcomeGift();
    if (player.GiftClaimed || giftId != gift.Id) return;

    std::vector<LootItem> items;
    items.reserve(gift.Rewards.size());
    for (const GiftReward& reward : gift.Rewards) {
        // A gold reward is identified by its kind, any other by its reference.
        items.push_back(Items::Plain(realm, reward.Kind == Items::GoldId ? reward.Kind : reward.Ref, reward.Quantity));
    }
    Items::Give(realm, player, items);
    // Set after the rewards are given, so an exception from `Give` leaves the gift open to claim.
    player.GiftClaimed = true;
    ShowDepot(realm, player, npc);
}

void ShowRoutes(const Realm& realm, const Player& player, const Npc& npc) {
    TravelView travel{npc.Id, npc.Kind->Name};
    for (const NpcTravelRoute& route : npc.Kind->Travel) {
        // The fare goes out beside the full price. The position in this list is the index that
        // `OnTravel` expects back.
        travel.Routes.push_back({route.Name, Fare(realm, player, route), route.Price});
    }
    realm.Send(player, BankMessages::TravelRoutes(travel));
}

void OnTravel(Realm& realm, Player& player, PacketReader& r) {
    const auto [npcId, index] = BankMessages::ReadTravel(r);
    const std::vector<NpcTravelRoute>& routes = NpcInView(realm, player, npcId).Kind->Travel;
    // An index past the end and a destination that `Samples` doesn't know both end in no journey
    // and no charge.
    const std::optional<Position> to = index < routes.size() ? Samples::Destination(routes[index].To) : std::nullopt;
    if (!to) return;

    const int fare = Fare(realm, player, routes[index]);
    // Tested before the gold, so a player who lacks both is told about premium.
    Require(!routes[index].Premium || player.Plan != PremiumPlan::None, "premium.required");
    Require(player.Gold >= fare, "shop.not_enough_gold");
    player.Gold -= fare;
    Movement::Teleport(realm, player, realm.HomeMap(), *to);
}

void ShowOffers(const Realm& realm, const Player& player, const Npc& npc) {
    realm.Send(player, LumoMessages::Shop({npc.Id, npc.Kind->Name, player.Lumos, OffersFor(player)}));
}

void OnBuyOffer(Realm& realm, Player& player, PacketReader& r) {
    const auto [npcId, offerId] = LumoMessages::ReadBuy(r);
    const Npc& npc = NpcInView(realm, player, npcId);
    const std::vector<LumoOfferView> offers = OffersFor(player);
    const LumoOfferView* offer = FindById(offers, offerId);
    // A limit of 0 means no limit. With a limit of 1, the offer is open at 0 bought and closed at
    // 1.
    if (offer == nullptr || offer->Owned || (offer->Limit > 0 && offer->Bought >= offer->Limit)) return;

    Require(player.Lumos >= offer->Price, "shop.not_enough_lumos");
    // Items go to the player as goods and can be bought again within the limit; anything else is
    // recorded in `Owned`, which closes the offer from then on.
    if (offer->Kind == "item") {
        Items::Give(realm, player, Items::Plain(realm, offer->Ref, offer->Quantity));
    } else {
        player.Owned.insert(offer->Kind + ':' + offer->Ref);
    }
    player.Lumos -= offer->Price;
    // A first purchase creates the entry at 0 before counting it.
    ++player.OffersBought[offerId];
    ShowOffers(realm, player, npc);
}

}  // namespace Tessaril::StandIn::Trade
