/*
 * Handlers for guild messages, each given the sender and a reader on the message, plus Leave for
 * taking a player out without one.
 */
#pragma once

#include "tools/standin/realm.h"

namespace Tessaril::StandIn::Guilds {

/// A leader who goes hands the guild to another member.
void Leave(Player& player);

void OnCreate(Realm& realm, Player& player, PacketReader& r);
void OnInvite(Realm& realm, Player& player, PacketReader& r);
// The player joins the guild the host has when the answer arrives.
void OnRespond(Realm& realm, Player& player, PacketReader& r);
void OnLeave(Realm& realm, Player& player, PacketReader& r);
void OnKick(Realm& realm, Player& player, PacketReader& r);
void OnSetRank(Realm& realm, Player& player, PacketReader& r);
void OnSetMotd(Realm& realm, Player& player, PacketReader& r);
void OnDisband(Realm& realm, Player& player, PacketReader& r);
void OnSay(Realm& realm, Player& player, PacketReader& r);

}  // namespace Tessaril::StandIn::Guilds
