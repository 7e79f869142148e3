#pragma once

#include <optional>
#include <span>

#include "client/world/map/map_data.h"
#include "client/world/world_state.h"

/// What a tap means. Screen points are pixels from the bottom-left corner; without a camera nothing is found.
namespace Tessaril::Client::Picking {

/// Never the player.
EntityView* EntityAtScreen(const WorldState& state, Vec2 screenPos);

/// Prefers a corpse that has loot to a slightly nearer empty one.
CorpseView* CorpseAtScreen(const WorldState& state, Vec2 screenPos);

/// For a tap on or next to an exit of the player's floor, that exit's tile nearest the player.
std::optional<Position> ExitAtScreen(std::span<const MapExit> exits, Position player, Vec2 screenPos);

}  // namespace Tessaril::Client::Picking
