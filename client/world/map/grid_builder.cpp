/*
 * Derives two tables from the tiles of a map: its walk grid and the cells that lie under a higher
 * floor. The grid takes walls from the space outside the regions, from floors a region lacks and
 * from collision layers, and marks from the tiles themselves. Animated tiles are handled apart
 * from the layers in both tables, as no layer holds them. The roof cover is sized by the finished
 * grid, so that must be stored in the map first.
 */
#include "client/world/map/grid_builder.h"

#include <algorithm>
#include <set>

namespace Tessaril::Client {
namespace {

// Sweeps each row from left to right, with `x` as the first column not yet dealt with. In a grid
// 10 wide with areas over columns 2 to 4 and 4 to 6, it walls 0 to 1, skips the overlap, and walls
// 7 to 9. The sweep relies on the areas being sorted by their left edge.
void WallOutsideRegions(MapGrid& grid, const std::vector<MapRegion>& regions) {
    std::vector<RectInt> areas;
    areas.reserve(regions.size());
    for (const MapRegion& region : regions) areas.push_back(region.Area);
    std::ranges::sort(areas, {}, &RectInt::X);

    for (int y = 0; y < grid.Height(); ++y) {
        int x = 0;
        const auto wallUpTo = [&](int end) {
            for (int z = 0; x < end && z < grid.Floors(); ++z) grid.SetWalls({x, y, z}, end - x);
        };
        for (const RectInt area : areas) {
            if (y < area.Y || y >= area.Bottom()) continue;
            wallUpTo(area.X);
            // An area may end inside an earlier, wider one, and `x` must not move back then.
            x = std::max(x, area.Right());
        }
        wallUpTo(grid.Width());
    }
}

/// Nobody walks on the air over a region that has no ground up there.
void WallMissingFloors(MapGrid& grid, const MapDraft& draft, std::size_t index) {
    const MapRegion& region = draft.Map.Regions[index];
    // A drawn or a collision layer makes a floor count as present; an overhead layer alone does
    // not. Floor 0 is never walled here.
    std::set<int> floors;
    for (const auto& [z, layers] : region.Visual) floors.insert(z);
    for (const MapDraft::Collision& collision : draft.Collisions) {
        if (collision.Region == index) floors.insert(collision.Floor);
    }

    const RectInt area = region.Area;
    for (int z = 1; z < grid.Floors(); ++z) {
        if (floors.contains(z)) continue;
        for (int y = area.Y; y < area.Bottom(); ++y) grid.SetWalls({area.X, y, z}, area.Width);
    }
}

void MarkPiece(MapGrid& grid, TileRef tile, Position position) {
    if (!tile) return;
    const Tileset::Tile& piece = *tile;
    if (piece.Blocks || piece.Low) grid.MarkPiece(position, piece.Blocks, piece.Low);
}

/// Calls `visit(z, layer)` for the drawn layers of every floor.
template <class Visit>
void ForEachLayer(const MapRegion& region, const Visit& visit) {
    for (const LayersByFloor* table : {&region.Visual, &region.Overhead}) {
        for (const auto& [z, layers] : *table) {
            for (const TileLayer& layer : layers) visit(z, layer);
        }
    }
}

void MarkBlocks(MapGrid& grid, const MapRegion& region) {
    ForEachLayer(region, [&](int z, const TileLayer& layer) {
        region.ForEachCell(layer, [&](int x, int y, std::uint32_t value) {
            MarkPiece(grid, region.Resolve(value), {x, y, z});
        });
    });
    for (const AnimatedTile& animated : region.Animated) {
        MarkPiece(grid, animated.Tile, {animated.X, animated.Y, animated.Z});
    }
}

}  // namespace

MapGrid BuildGrid(const MapDraft& draft, ZoneType defaultZone) {
    const MapData& map = draft.Map;
    // The grid begins at tile (0, 0), so it needs the far edges and not the size: bounds at X 10
    // with width 20 give 30 columns. `MaxZ` is the highest floor itself, hence the one more.
    MapGrid grid(map.Bounds.Right(), map.Bounds.Bottom(), map.MaxZ + 1, defaultZone);

    WallOutsideRegions(grid, map.Regions);
    for (std::size_t index = 0; index < map.Regions.size(); ++index) WallMissingFloors(grid, draft, index);
    for (const MapDraft::Zone& zone : draft.Zones) {
        grid.SetZone(zone.Floor, zone.First.X, zone.First.Y, zone.Last.X, zone.Last.Y, zone.Type);
    }
    for (const MapDraft::Collision& collision : draft.Collisions) {
        const auto wall = [&](int x, int y, std::uint32_t) { grid.SetWall({x, y, collision.Floor}); };
        map.Regions[collision.Region].ForEachCell(collision.Cells, wall);
    }
    for (const MapRegion& region : map.Regions) MarkBlocks(grid, region);
    return grid;
}

std::vector<bool> BuildRoofCover(const MapData& map) {
    std::vector<bool> covered;
    const auto cover = [&](int x, int y) {
        if (!map.Grid.InBounds({x, y})) return;
        // Made only at the first covered cell, so that the table stays empty when there is none.
        // The index of the row after the last equals the number of cells.
        if (covered.empty()) covered.resize(map.CoverIndex(0, map.Grid.Height()));
        covered[map.CoverIndex(x, y)] = true;
    };
    for (const MapRegion& region : map.Regions) {
        ForEachLayer(region, [&](int z, const TileLayer& layer) {
            if (z > map.Floor) region.ForEachCell(layer, [&](int x, int y, std::uint32_t) { cover(x, y); });
        });
        for (const AnimatedTile& animated : region.Animated) {
            if (animated.Z > map.Floor) cover(animated.X, animated.Y);
        }
    }
    return covered;
}

}  // namespace Tessaril::Client
