/*
 * Declares the corpse and loot operations as free functions over the realm; the `On` ones also
 * take the acting player and a packet reader.
 */
#pragma once

#include "tools/standin/realm.h"

namespace Tessaril::StandIn::Loot {

// In milliseconds, so 90000 is a minute and a half.
inline constexpr int CorpseLifeMs = 90000;

void LeaveCorpse(Realm& realm, const Monster& monster);
void RemoveDecayed(Realm& realm);
/// What lies within the player's reach, like with like.
std::vector<LootItem> Nearby(const Realm& realm, const Player& player);

void OnOpen(Realm& realm, Player& player, PacketReader& r);
void OnTake(Realm& realm, Player& player, PacketReader& r);
void OnTakeArea(Realm& realm, Player& player, PacketReader& r);
void OnTakeKind(Realm& realm, Player& player, PacketReader& r);

}  // namespace Tessaril::StandIn::Loot
