#pragma once

#include <cstdint>
#include <vector>

#include "client/world/map/map_data.h"

namespace Tessaril::Client {

/// A map while it is read: its data so far, and what only matters for making its grid.
struct MapDraft {
    /// Of all floors together. A few bytes of a file must not be able to ask for gigabytes.
    static constexpr std::int64_t MaxCells = 64'000'000;

    /// `First` and `Last` are both included.
    struct Zone {
        int Floor = 0;
        Vec2Int First;
        Vec2Int Last;
        ZoneType Type = ZoneType::Normal;
    };

    /// Every cell that is not empty is a wall.
    struct Collision {
        std::size_t Region = 0;
        int Floor = 0;
        TileLayer Cells;
    };

    MapData Map;
    std::vector<Zone> Zones;
    std::vector<Collision> Collisions;
};

}  // namespace Tessaril::Client
