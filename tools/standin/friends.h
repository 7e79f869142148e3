/*
 * Declares the handlers that Game's table of routes calls for social messages; each reads its own
 * message from the reader and acts for the player who sent it.
 */
#pragma once

#include "tools/standin/realm.h"

/// Friends, blocked players, whispers and local chat.
namespace Tessaril::StandIn::Friends {

void OnRequest(Realm& realm, Player& player, PacketReader& r);
void OnRespond(Realm& realm, Player& player, PacketReader& r);
void OnRemove(Realm& realm, Player& player, PacketReader& r);
void OnBlock(Realm& realm, Player& player, PacketReader& r);
void OnUnblock(Realm& realm, Player& player, PacketReader& r);
void OnWhisper(Realm& realm, Player& player, PacketReader& r);
void OnSay(Realm& realm, Player& player, PacketReader& r);

}  // namespace Tessaril::StandIn::Friends
