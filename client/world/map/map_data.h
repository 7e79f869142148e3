#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/world/map/map_region.h"
#include "shared/world/map_grid.h"

namespace Tessaril::Client {

/// Tiles that lead to another map.
struct MapExit {
    int Floor = 0;
    RectInt Rect;
    std::string TargetMap;
};

enum class MapMarkerKind : std::uint8_t { Landmark, Fort, Temple, Respawn, Npc };

struct MapMarker {
    MapMarkerKind Kind = MapMarkerKind::Landmark;
    int Floor = 0;
    Vec2Int Tile;
    std::string Label;  ///< An NPC's id, or the name key of a landmark or fort.
};

struct NamedArea {
    std::string Id;
    Vec2Int LabelTile;
    std::vector<RectInt> Rects;
};

struct MapGlow {
    int Floor = 0;
    Vec2 Center;  ///< In tiles.
    Base::Color Color;
    float Radius = 1;
};

/// One map as loaded for one floor. Lists are in reading order, and hold what is on every floor.
struct MapData {
    std::string MapId;
    std::string NameKey;
    int Floor = 0;
    int MaxZ = 0;
    RectInt Bounds;  ///< Of all regions. The grid starts at tile (0, 0), so it may be larger.
    MapGrid Grid{1, 1, 1};
    std::vector<MapRegion> Regions;

    std::vector<MapExit> Exits;
    std::vector<MapMarker> Markers;
    std::vector<NamedArea> Areas;
    std::vector<MapGlow> Glows;
    std::optional<std::string> Ambient;

    /// Per cell of the grid, row by row: whether a higher floor has a tile over it. Empty when none has.
    std::vector<bool> CoveredAbove;
    /// One pixel per tile of `Bounds`; none when those are empty.
    Texture Minimap;

    /// The id of the first named area that holds the tile.
    std::optional<std::string_view> AreaAt(int x, int y) const;

    std::size_t CoverIndex(int x, int y) const { return static_cast<std::size_t>(y) * Grid.Width() + x; }
};

}  // namespace Tessaril::Client
