#pragma once

#include "tools/standin/realm.h"

/// Keeps the clients up to date, by comparing how things stand with what each was last told.
namespace Tessaril::StandIn::Views {

/// Starts the player's client on an empty world at the player's place.
void EnterWorld(Realm& realm, Player& player);

/// Sends whatever has changed: the entities in view, and each player's own figures and lists.
void Sync(Realm& realm);

}  // namespace Tessaril::StandIn::Views
