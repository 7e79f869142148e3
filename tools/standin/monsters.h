#pragma once

#include "tools/standin/realm.h"

namespace Tessaril::StandIn::Monsters {

/// Raises `ArgumentError` for an unknown kind.
Monster& Place(Realm& realm, std::string_view kind, const GameMap& map, Position at);
/// Fills the spawn areas of every map.
void Populate(Realm& realm);
/// Wandering, chasing, biting and coming back from the dead.
void Tick(Realm& realm);

}  // namespace Tessaril::StandIn::Monsters
