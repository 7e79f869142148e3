#pragma once

#include "client/world/world_state.h"

/// Which corpses the player can loot from where they stand, and how.
namespace Tessaril::Client::Loot {

/// The longest reach, in tiles.
inline constexpr int LootRange = 3;

/// In tiles, as the area-loot setting has it.
int LootReach();
bool CanReach(const WorldState& state, const CorpseView& corpse);

/// Asks for the corpse's contents or, with area loot on, for all that lies around the player.
void Request(const WorldState& state, const CorpseView& corpse);

/// On the player's floor; null when there is none.
CorpseView* NearestCorpseWithLoot(const WorldState& state);
int CorpsesWithLootNear(const WorldState& state, int radius);

}  // namespace Tessaril::Client::Loot
