#pragma once

#include <optional>

#include "client/world/world_state.h"

namespace Tessaril::Client::PathSearch {

/// How far from the player a path may lead.
inline constexpr int Radius = 40;
/// The search gives up once it has reached this many tiles.
inline constexpr int MaxTiles = 6000;

/// The first step of a shortest path from the player to `goal`, around obstacles and other entities. The goal itself
/// may be occupied.
std::optional<Direction> NextStepTo(const WorldState& state, Position goal);

}  // namespace Tessaril::Client::PathSearch
