/*
 * Declares the party operations. The `On` handlers read a player's packet, while `Leave` needs
 * none, so that other rules can call it directly.
 */
#pragma once

#include "tools/standin/realm.h"

namespace Tessaril::StandIn::Parties {

/// A party of one is no party.
void Leave(Realm& realm, Player& player);

void OnInvite(Realm& realm, Player& player, PacketReader& r);
void OnRespond(Realm& realm, Player& player, PacketReader& r);
void OnLeave(Realm& realm, Player& player, PacketReader& r);
void OnKick(Realm& realm, Player& player, PacketReader& r);
void OnSetMode(Realm& realm, Player& player, PacketReader& r);

}  // namespace Tessaril::StandIn::Parties
