#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "client/world/map/chunk_renderer.h"
#include "client/world/map/map_data.h"
#include "platform/scene/scene.h"

namespace Tessaril::Client {

/// A loaded map in the scene, seen from one floor. It draws itself around the main camera.
///
/// One world unit is one tile. World y runs north, while tile rows are counted southwards.
class MapView : public Component {
public:
    static constexpr int TileSize = Tileset::TileSize;

    /// Reads the map from content onto a new object at the origin of `parent`, or of the scene. Raises for missing or
    /// malformed content, and then leaves nothing in the scene.
    static MapView& Load(std::string_view mapId, int floor = 0, SceneObject* parent = nullptr);

    /// The centre of a tile, on any floor.
    static constexpr Vec3 TileToWorld(Position tile) {
        return {static_cast<float>(tile.X) + 0.5f, -static_cast<float>(tile.Y) - 0.5f, 0};
    }

    static Position WorldToTile(Vec3 world, int floor) { return {FloorToInt(world.X), FloorToInt(-world.Y), floor}; }

    explicit MapView(MapData data) : _data(std::move(data)) {}

    const MapData& Data() const { return _data; }
    const std::string& MapId() const { return _data.MapId; }
    const MapGrid& Grid() const { return _data.Grid; }
    RectInt Bounds() const { return _data.Bounds; }
    std::span<const MapExit> Exits() const { return _data.Exits; }
    std::optional<std::string_view> AreaAt(int x, int y) const { return _data.AreaAt(x, y); }

    /// Hides all higher floors while one of them has a tile over the player.
    void UpdateRoofs(Position player);

    void OnCreated() override;
    void StepFrame() override;

private:
    MapData _data;
    std::optional<ChunkRenderer> _renderer;
};

}  // namespace Tessaril::Client
