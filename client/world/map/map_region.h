#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/world/map/tileset.h"

namespace Tessaril::Client {

/// One value per tile of a region, row by row from its top left: a global tile id under flip flags, or 0 for nothing.
using TileLayer = std::vector<std::uint32_t>;
using LayersByFloor = std::map<int, std::vector<TileLayer>>;

/// The layers of one floor, the lowest first.
std::span<const TileLayer> LayersOf(const LayersByFloor& table, int floor);

struct TilesetRef {
    int FirstGid = 0;
    std::shared_ptr<const Tileset> Set;
};

/// A tile of a tileset, or none.
struct TileRef {
    const Tileset* Set = nullptr;
    int Id = 0;

    explicit operator bool() const { return Set != nullptr; }
    const Tileset::Tile& operator*() const { return (*Set)[Id]; }
    const Tileset::Tile* operator->() const { return &**this; }
};

struct AnimatedTile {
    int X = 0;
    int Y = 0;
    int Z = 0;
    bool Overhead = false;
    TileRef Tile;
};

/// One region map, placed on the map's tile grid.
struct MapRegion {
    static constexpr std::uint32_t GidMask = 0x0FFFFFFF;
    /// Shade takes less of the blue, which gives it the tone of night.
    static constexpr float BlueShadeShare = 0.75f;

    std::string Name;
    RectInt Area;
    float ShadeTop = 0;
    float ShadeBottom = 0;
    std::vector<TilesetRef> Tilesets;    ///< By ascending `FirstGid`.
    LayersByFloor Visual;                ///< Drawn under the creatures.
    LayersByFloor Overhead;              ///< Drawn over the creatures of their row.
    std::vector<AnimatedTile> Animated;  ///< These are in no layer.

    bool Contains(int x, int y) const { return Area.Contains(x, y); }

    /// The tile that a layer's value stands for; flip flags are ignored.
    TileRef Resolve(std::uint32_t value) const {
        const std::int64_t gid = value & GidMask;
        if (gid == 0) return {};
        for (auto ref = Tilesets.rbegin(); ref != Tilesets.rend(); ++ref) {
            const std::int64_t id = gid - ref->FirstGid;
            if (id < 0) continue;
            return id < ref->Set->Count() ? TileRef{ref->Set.get(), static_cast<int>(id)} : TileRef{};
        }
        return {};
    }

    /// How much is darkened, in 0..1, at a distance in tiles from the region's top edge.
    float ShadeAt(float localY) const;

    /// A layer's value at a tile of the map that the region contains.
    std::uint32_t ValueAt(const TileLayer& layer, int x, int y) const {
        return layer[static_cast<std::size_t>(y - Area.Y) * Area.Width + (x - Area.X)];
    }

    /// Calls `visit(x, y, value)`, in map coordinates, for each cell of a layer that is not empty.
    template <class Visit>
    void ForEachCell(const TileLayer& layer, const Visit& visit) const {
        const RectInt area = Area;
        const std::uint32_t* value = layer.data();
        for (int y = area.Y; y < area.Y + area.Height; ++y) {
            for (int x = area.X; x < area.X + area.Width; ++x, ++value) {
                if (*value != 0) visit(x, y, *value);
            }
        }
    }
};

}  // namespace Tessaril::Client
