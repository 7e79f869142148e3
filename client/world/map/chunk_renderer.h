#pragma once

#include <map>
#include <utility>
#include <vector>

#include "client/world/map/map_data.h"
#include "platform/scene/sprite_renderer.h"

namespace Tessaril::Client {

/// Shows a map in square blocks of tiles. Each is a few textures composed once, made as the camera comes near and
/// dropped when it is far; only animated tiles have a sprite of their own.
class ChunkRenderer {
public:
    static constexpr int ChunkSize = 32;
    static constexpr int ChunksPerFrame = 1;

    struct AnimatedSprite {
        SpriteRenderer* Renderer;
        TileRef Tile;
    };

    /// Everything here belongs to `Root`, and goes with it.
    struct Chunk {
        SceneObject* Root = nullptr;
        std::vector<SpriteRenderer*> Above;  ///< Hidden while the player is under a roof.
        std::vector<AnimatedSprite> Animated;
    };

    /// The chunks become children of `parent`. Both must outlive the renderer.
    ChunkRenderer(const MapData& map, SceneObject& parent) : _map(map), _parent(parent) {}

    /// Builds every chunk in view and at most `budget` of those around them, and destroys the far ones.
    void RefreshChunks(const Camera& camera, int budget = ChunksPerFrame);
    void AnimateTiles(float seconds);
    void UpdateRoofs(Position player);

    Chunk BuildChunk(int cx, int cy) const;

private:
    /// Chunk indices, both ends included.
    struct ChunkRange {
        int Left;
        int Top;
        int Right;
        int Bottom;

        ChunkRange Grown(int rings) const { return {Left - rings, Top - rings, Right + rings, Bottom + rings}; }
        bool Contains(int cx, int cy) const { return cx >= Left && cx <= Right && cy >= Top && cy <= Bottom; }
    };

    static ChunkRange SeenBy(const Camera& camera);
    void BuildMissing(ChunkRange range, int budget);
    bool ChunkHasRegion(int cx, int cy) const;
    void AddLayers(Chunk& chunk, RectInt tiles) const;
    void AddAnimatedTiles(Chunk& chunk, RectInt tiles) const;
    void HideWithRoofs(Chunk& chunk, SpriteRenderer& renderer) const;

    const MapData& _map;
    SceneObject& _parent;
    std::map<std::pair<int, int>, Chunk> _chunks;
    bool _roofsVisible = true;
};

}  // namespace Tessaril::Client
