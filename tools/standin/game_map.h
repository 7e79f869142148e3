#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "shared/world/map_grid.h"
#include "shared/world/position.h"
#include "tools/standin/fwd.h"

namespace Tessaril::StandIn {

/// Where an exit or a flight of stairs leads.
struct Passage {
    std::string MapId;
    Position To;
};

struct SpawnArea {
    std::string Monster;
    int Count = 0;
    Position First;  ///< The corners, both inside the area.
    Position Last;
};

struct NpcSpot {
    std::string NpcId;
    Position At;
};

/// What a server needs of a map: the same walk grid as the client builds, and the objects that make things happen.
struct GameMap {
    std::string Id;
    MapGrid Grid{1, 1, 1};
    std::optional<Position> Respawn{};
    std::unordered_map<Position, Passage> Passages{};
    std::vector<SpawnArea> Spawns{};
    std::vector<NpcSpot> Npcs{};
};

/// Every map of the index.
std::vector<GameMap> LoadMaps(const std::string& contentFolder);

}  // namespace Tessaril::StandIn
