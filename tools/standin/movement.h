#pragma once

#include "tools/standin/realm.h"

namespace Tessaril::StandIn::Movement {

/// Puts a character on a tile, or beside it when that is taken. Its client enters the world anew.
void Teleport(Realm& realm, Player& player, const GameMap& map, Position to);

void OnStep(Realm& realm, Player& player, PacketReader& r);

}  // namespace Tessaril::StandIn::Movement
