#pragma once

#include "tools/standin/realm.h"

/// Mounts, outfits and subclasses: how a character looks.
namespace Tessaril::StandIn::Cosmetics {

std::string Sprite(const Realm& realm, const Player& player);
/// Takes away a mount or an outfit that the new plan does not grant.
void SetPlan(const Realm& realm, Player& player, PremiumPlan plan);

void OnSetMount(Realm& realm, Player& player, PacketReader& r);
void OnSetOutfit(Realm& realm, Player& player, PacketReader& r);
void OnChooseSubclass(Realm& realm, Player& player, PacketReader& r);

}  // namespace Tessaril::StandIn::Cosmetics
