#pragma once

#include "tools/standin/realm.h"

/// Blows between players and monsters. Players have their combat modes, but never hurt each other here.
namespace Tessaril::StandIn::Combat {

/// A kill leaves a corpse, and counts for the player and the party members around.
void Hurt(Realm& realm, Player& attacker, Monster& monster, int damage);
void Bite(Realm& realm, const Monster& monster, Player& victim);
/// Strikes the player's target when it is within range and the blow is due.
void AutoAttack(Realm& realm, Player& player);

void OnAttack(Realm& realm, Player& player, PacketReader& r);
void OnSetMode(Realm& realm, Player& player, PacketReader& r);

}  // namespace Tessaril::StandIn::Combat
