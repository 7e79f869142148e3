/*
 * Keeps the composed textures of a map in step with the camera. Chunks in view are built at once,
 * the ring around them within a budget per call, and those beyond the kept rings are destroyed.
 * Building a chunk composes its layers into sprites and then adds the animated tiles one by one.
 * All chunks share `_roofsVisible`: new sprites of higher floors start with it, and `UpdateRoofs`
 * changes it together with the sprites that already exist.
 */
#include "client/world/map/chunk_renderer.h"

#include <algorithm>
#include <limits>

#include "base/text_fill.h"
#include "client/world/map/chunk_composer.h"
#include "client/world/map/sorting_order.h"

namespace Tessaril::Client {
namespace {

/// Wider than the margin that is built, so that pacing along a chunk's border rebuilds nothing.
constexpr int KeptRings = 2;
constexpr float FloorBelowDim = 0.5f;

/// Selects, table after table, the layers of the floors from `first` to `last`.
template <class... Tables>
auto Floors(int first, int last, Tables... tables) {
    // The tables are captured by value, so the lambda can be kept. The list points into the
    // region's own layers and must not outlive them.
    return [=](const MapRegion& region) {
        LayerList list;
        for (const auto table : {tables...}) {
            for (const auto& [floor, layers] : region.*table) {
                if (floor < first || floor > last) continue;
                for (const TileLayer& layer : layers) list.push_back(&layer);
            }
        }
        return list;
    };
}

// With the pivot at the top left, the object's position is the picture's upper left corner.
// `TileSize` pixels make one world unit, which is one tile.
SpriteRenderer& AddLayerSprite(SceneObject& object, Image image, int sortingOrder) {
    Texture texture(std::move(image), Filter::Point);
    texture.MakeUnreadable();
    return object.Add<SpriteRenderer>(Sprite::Whole(texture, Pivot::TopLeft, Tileset::TileSize), sortingOrder);
}

}  // namespace

// World y is negated to get rows, so the top row comes from the upper edge of the view. A camera
// at (40, -40) with half height 10 and aspect 2 sees columns 20 to 60 and rows 30 to 50, thus
// chunks 0 to 1 both ways. The division rounds down, so that tile -1 falls in chunk -1 and not in
// chunk 0.
ChunkRenderer::ChunkRange ChunkRenderer::SeenBy(const Camera& camera) {
    const Vec3 center = camera.Object().Position();
    const float halfHeight = camera.OrthographicSize;
    const float halfWidth = halfHeight * camera.Aspect();
    const auto chunkAt = [](float tile) { return FloorDivide(FloorToInt(tile), ChunkSize); };
    return {chunkAt(center.X - halfWidth), chunkAt(-center.Y - halfHeight), chunkAt(center.X + halfWidth),
            chunkAt(halfHeight - center.Y)};
}

void ChunkRenderer::RefreshChunks(const Camera& camera, int budget) {
    const ChunkRange seen = SeenBy(camera);
    BuildMissing(seen, std::numeric_limits<int>::max());
    // The chunks in view exist by now, so the whole budget goes to the ring around them.
    BuildMissing(seen.Grown(1), budget);

    const ChunkRange kept = seen.Grown(KeptRings);
    // The root has to be destroyed before its entry goes, since the entry holds the only pointer
    // kept here. Entries without tiles have a root too, so no null test is needed.
    std::erase_if(_chunks, [kept](const auto& entry) {
        const auto& [index, chunk] = entry;
        if (kept.Contains(index.first, index.second)) return false;
        chunk.Root->Destroy();
        return true;
    });
}

// The range is cut to the grid: at a width of 100 the last chunk column is 99 / 32 = 3. Once the
// budget is spent, the remaining rows pass without work.
void ChunkRenderer::BuildMissing(ChunkRange range, int budget) {
    const int right = std::min(range.Right, (_map.Grid.Width() - 1) / ChunkSize);
    const int bottom = std::min(range.Bottom, (_map.Grid.Height() - 1) / ChunkSize);
    for (int cy = std::max(0, range.Top); cy <= bottom; ++cy) {
        for (int cx = std::max(0, range.Left); cx <= right && budget > 0; ++cx) {
            if (_chunks.contains({cx, cy})) continue;
            if (ChunkHasRegion(cx, cy)) {
                _chunks[{cx, cy}] = BuildChunk(cx, cy);
                --budget;
            } else {
                // The entry remembers that nothing is here, so the regions are not searched again
                // on the next call. It costs no budget.
                _chunks[{cx, cy}].Root = &_parent.CreateChild(Text::Fill("bloco {0},{1} (vazio)", cx, cy));
            }
        }
    }
}

bool ChunkRenderer::ChunkHasRegion(int cx, int cy) const {
    const RectInt tiles{cx * ChunkSize, cy * ChunkSize, ChunkSize, ChunkSize};
    return std::ranges::any_of(_map.Regions, [tiles](const MapRegion& region) { return region.Area.Overlaps(tiles); });
}

ChunkRenderer::Chunk ChunkRenderer::BuildChunk(int cx, int cy) const {
    const RectInt grid{0, 0, _map.Grid.Width(), _map.Grid.Height()};
    // Chunks at the right and bottom edge are cut short: at a width of 100, chunk 3 covers only
    // columns 96 to 99.
    const RectInt tiles = grid.Intersection({cx * ChunkSize, cy * ChunkSize, ChunkSize, ChunkSize});
    Chunk chunk{.Root = &_parent.CreateChild(Text::Fill("bloco {0},{1}", cx, cy), Vec3(tiles.X, -tiles.Y, 0))};
    AddLayers(chunk, tiles);
    AddAnimatedTiles(chunk, tiles);
    return chunk;
}

void ChunkRenderer::AddLayers(Chunk& chunk, RectInt tiles) const {
    constexpr auto Visual = &MapRegion::Visual;
    constexpr auto Overhead = &MapRegion::Overhead;
    const auto add = [&](std::string name, RectInt part, int order, const Composition& what) -> SpriteRenderer* {
        Image image = Compose(_map.Regions, part, what);
        if (image.Empty()) return nullptr;
        // The place is relative to the chunk's root: row 35 in a chunk that starts at row 32 sits
        // at y = -3.
        SceneObject& object = chunk.Root->CreateChild(std::move(name), Vec3(0, tiles.Y - part.Y, 0));
        return &AddLayerSprite(object, std::move(image), order);
    };
    const int floor = _map.Floor;

    add("andar atual", tiles, SortingOrder::Ground, {Floors(floor, floor, Visual), &_map.Grid, floor});

    const Composition overhead{Floors(floor, floor, Overhead), &_map.Grid, floor};
    // A sprite has a single sorting order, but that of tall objects depends on their row, so every
    // row becomes a picture of its own.
    for (int y = tiles.Y; y < tiles.Bottom(); ++y) {
        add(Text::Fill("objetos altos, linha {0}", y), {tiles.X, y, tiles.Width, 1}, SortingOrder::Overhead(y),
            overhead);
    }
    if (floor > 0) {
        const Composition below{.LayersOf = Floors(floor - 1, floor - 1, Visual, Overhead), .Dim = FloorBelowDim};
        add("andar de baixo", tiles, SortingOrder::FloorBelow, below);
    }
    // All higher floors share one picture, so a single switch hides them.
    if (floor < _map.MaxZ) {
        const Composition above{Floors(floor + 1, _map.MaxZ, Visual, Overhead)};
        if (auto* roofs = add("andares de cima", tiles, SortingOrder::FloorsAbove, above)) HideWithRoofs(chunk, *roofs);
    }
}

void ChunkRenderer::AddAnimatedTiles(Chunk& chunk, RectInt tiles) const {
    for (const MapRegion& region : _map.Regions) {
        if (!region.Area.Overlaps(tiles)) continue;
        for (const AnimatedTile& animated : region.Animated) {
            // Animated tiles of lower floors are not shown. A region may reach beyond the chunk,
            // so each tile is tested as well.
            if (animated.Z < _map.Floor || !tiles.Contains(animated.X, animated.Y)) continue;

            const Vec3 place(animated.X - tiles.X, tiles.Y - animated.Y, 0);
            auto& renderer = chunk.Root->CreateChild("animada", place).Add<SpriteRenderer>();
            renderer.Sprite = animated.Tile.Set->SpriteOf(animated.Tile.Id);
            if (animated.Z > _map.Floor) {
                renderer.SortingOrder = SortingOrder::AnimatedAbove;
                HideWithRoofs(chunk, renderer);
            } else {
                renderer.SortingOrder =
                    animated.Overhead ? SortingOrder::Overhead(animated.Y) : SortingOrder::AnimatedGround;
            }
            chunk.Animated.push_back({&renderer, animated.Tile});
        }
    }
}

void ChunkRenderer::HideWithRoofs(Chunk& chunk, SpriteRenderer& renderer) const {
    // Starting from the current state matters: `UpdateRoofs` returns early while nothing changes,
    // so a chunk built while the player is under a roof would otherwise keep showing it.
    renderer.Enabled = _roofsVisible;
    chunk.Above.push_back(&renderer);
}

void ChunkRenderer::AnimateTiles(float seconds) {
    // One clock in milliseconds drives all tiles, so equal animations stay in step across chunks.
    // Hidden sprites can be skipped, as their frame follows from the time alone once they show
    // again.
    const auto now = Saturate<std::int64_t>(seconds * 1000);
    for (const auto& [index, chunk] : _chunks) {
        for (const auto& [renderer, tile] : chunk.Animated) {
            if (renderer->Enabled) renderer->Sprite = tile.Set->SpriteOf(tile->Animation.FrameAt(now));
        }
    }
}

void ChunkRenderer::UpdateRoofs(Position player) {
    // An empty table means that no higher floor has a tile, so there is nothing to hide. Outside
    // the grid the last state stays.
    if (_map.CoveredAbove.empty() || !_map.Grid.InBounds(player)) return;
    const bool visible = !_map.CoveredAbove[_map.CoverIndex(player.X, player.Y)];
    if (visible == _roofsVisible) return;

    _roofsVisible = visible;
    for (const auto& [index, chunk] : _chunks) {
        for (SpriteRenderer* renderer : chunk.Above) renderer->Enabled = visible;
    }
}

}  // namespace Tessaril::Client
