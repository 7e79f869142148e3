#pragma once

#include "tools/standin/realm.h"

/// What NPCs offer: shops, the depot with its bank and gift, travel, and the premium shop.
namespace Tessaril::StandIn::Trade {

/// Raises a `Refusal` unless the player sees that NPC.
const Npc& NpcInView(const Realm& realm, const Player& player, EntityId id);

void ShowShop(const Realm& realm, const Player& player, const Npc& npc);
void OnBuy(Realm& realm, Player& player, PacketReader& r);
void OnSell(Realm& realm, Player& player, PacketReader& r);

void ShowDepot(const Realm& realm, const Player& player, const Npc& npc);
void OnDeposit(Realm& realm, Player& player, PacketReader& r);
void OnWithdraw(Realm& realm, Player& player, PacketReader& r);
void OnBankGold(Realm& realm, Player& player, PacketReader& r);
void OnClaimGift(Realm& realm, Player& player, PacketReader& r);

void ShowRoutes(const Realm& realm, const Player& player, const Npc& npc);
void OnTravel(Realm& realm, Player& player, PacketReader& r);

void ShowOffers(const Realm& realm, const Player& player, const Npc& npc);
void OnBuyOffer(Realm& realm, Player& player, PacketReader& r);

}  // namespace Tessaril::StandIn::Trade
