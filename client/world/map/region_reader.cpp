/*
 * Turns the JSON of one region into a MapRegion at the end of the draft's list. Its collisions and
 * zones go to the draft, its exits, glows and markers to the draft's map. ReadRegion checks the
 * size, fills the region and loads its tilesets, then hands the layer tree to LayerReader, which
 * resolves tile values through that region. PlacedObject turns pixels within the region into tiles
 * of the whole map.
 */
#include "client/world/map/region_reader.h"

#include <algorithm>

#include "base/text.h"
#include "base/text_fill.h"
#include "client/world/map/tiled_format.h"

namespace Tessaril::Client {
namespace {

using Tiled::ReadFloat;
using Tiled::ReadString;

// Used when a glow's colour cannot be parsed.
constexpr Color DefaultGlow{0.5f, 1, 0.9f};

/// An object of an object layer, measured in tiles of the whole map.
class PlacedObject {
public:
    // The members stay relative to the region; Point, First and Last add its offset.
    PlacedObject(const Json& object, RectInt region)
        : _x(object["x"].Required().Double() / Tileset::TileSize),
          _y(object["y"].Required().Double() / Tileset::TileSize),
          _width(object["width"].Double() / Tileset::TileSize),
          _height(object["height"].Double() / Tileset::TileSize),
          _region(region) {}

    bool HasArea() const { return _width > 0 && _height > 0; }
    // Keeps the fraction, so a glow may sit between tiles: pixel 48 is 1.5 tiles.
    Vec2 Point() const { return Vec2(Single(_x), Single(_y)) + Vec2(_region.X, _region.Y); }
    Vec2Int First() const { return {FloorToInt(_region.X + std::floor(_x)), FloorToInt(_region.Y + std::floor(_y))}; }
    Vec2Int Last() const { return {LastAlong(_region.X, _x, _width), LastAlong(_region.Y, _y, _height)}; }

    RectInt Tiles() const {
        // In 64 bits, since the difference of two ints far apart may not fit an int.
        const auto span = [](int first, int last) { return Saturate<int>(std::int64_t{last} - first + 1); };
        return {First().X, First().Y, span(First().X, Last().X), span(First().Y, Last().Y)};
    }

private:
    // Clamped first, since converting a double beyond the range of float is undefined.
    static float Single(double tiles) { return static_cast<float>(Clamp(tiles, -1e9, 1e9)); }

    // An end on a tile border does not take in the next tile: start 1 and length 2 give ceil(3) -
    // 1 = 2, so tiles 1 and 2. Without a length it is the tile that First gives.
    static int LastAlong(int offset, double start, double length) {
        return FloorToInt(offset + (length > 0 ? std::ceil(start + length) - 1 : std::floor(start)));
    }

    double _x;
    double _y;
    double _width;
    double _height;
    RectInt _region;
};

/// Walks the layer tree of the draft's last region.
class LayerReader {
public:
    // The reference here and the index in AddCollision both mean the last region, so no region may
    // be added during a walk.
    explicit LayerReader(MapDraft& draft) : _draft(draft), _region(draft.Map.Regions.back()) {}

    void Walk(const Json& layers, int inheritedZ) {
        for (const Json& layer : layers.Required().Items()) {
            // A z that is not an integer counts as absent, and the layer takes that of its group.
            // MaxZ rises even for a layer whose type is not read.
            const int z = Tiled::Property(layer, "z", &Json::IsInteger).Int(inheritedZ);
            _draft.Map.MaxZ = std::max(_draft.Map.MaxZ, z);

            const std::string type = layer["type"].String();
            if (type == "group") {
                Walk(layer["layers"], z);
            } else if (type == "tilelayer") {
                ReadTiles(layer, z);
            } else if (type == "objectgroup") {
                for (const Json& object : layer["objects"].Required().Items()) ReadObject(object, z);
            }
        }
    }

private:
    void ReadTiles(const Json& layer, int z) {
        const std::string name = layer["name"].String();
        TileLayer cells = layer["data"].Required().UInt32s();
        // AddAnimated relies on this: a region of width 0 passes only with empty layers, so there
        // is no cell to divide by that width.
        if (std::ssize(cells) != std::int64_t{_region.Area.Width} * _region.Area.Height) {
            throw InvalidDataError(Text::Fill("Mapa '{0}': a camada '{1}' tem {2} tiles em vez de {3}x{4}.",
                                              _region.Name, name, cells.size(), _region.Area.Width,
                                              _region.Area.Height));
        }

        // Tested before visibility, so this layer goes to the collisions whether it is shown or
        // not, and with its values unresolved.
        if (Text::EqualsIgnoreCase(name, "collision")) {
            AddCollision(z, std::move(cells));
        } else if (!layer["visible"].Bool(true)) {
            // A hidden layer is kept for its blocking tiles alone; the others must not count as
            // collision.
            for (std::uint32_t& value : cells) {
                if (const TileRef tile = _region.Resolve(value); !tile || !tile->Blocks) value = 0;
            }
            AddCollision(z, std::move(cells));
        } else {
            SplitLayer(z, std::move(cells), Text::EqualsIgnoreCase(name, "overhead"));
        }
    }

    void AddCollision(int z, TileLayer cells) {
        _draft.Collisions.push_back({_draft.Map.Regions.size() - 1, z, std::move(cells)});
    }

    /// Takes the animated and the overhead tiles out of a layer; what stays is ground.
    void SplitLayer(int z, TileLayer cells, bool isOverheadLayer) {
        // Stays empty until the first overhead tile, so that a layer without one adds nothing to
        // Overhead.
        TileLayer overhead;
        bool anyGround = false;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Bits outside the mask do not make a tile; writing 0 drops them.
            if ((cells[i] & MapRegion::GidMask) == 0) {
                cells[i] = 0;
                continue;
            }
            const TileRef tile = _region.Resolve(cells[i]);
            const bool isOverhead = isOverheadLayer || (tile && tile->Overhead);
            // Asked before isOverhead, so an animated overhead tile becomes an Animated entry that
            // carries the flag. Clearing its cell keeps it out of both layers.
            if (tile && tile->Animated()) {
                AddAnimated(static_cast<int>(i), z, isOverhead, tile);
                cells[i] = 0;
            } else if (isOverhead) {
                overhead.resize(cells.size());
                overhead[i] = std::exchange(cells[i], 0);
            } else {
                // Also reached by a value that resolves to no tile, which stays in the ground
                // layer.
                anyGround = true;
            }
        }
        if (anyGround) _region.Visual[z].push_back(std::move(cells));
        if (!overhead.empty()) _region.Overhead[z].push_back(std::move(overhead));
    }

    void AddAnimated(int cell, int z, bool isOverhead, TileRef tile) {
        const RectInt area = _region.Area;
        // Cells run row by row: in a region 10 wide at (100, 50), cell 23 is the tile (103, 52).
        _region.Animated.push_back({area.X + cell % area.Width, area.Y + cell / area.Width, z, isOverhead, tile});
    }

    void ReadObject(const Json& object, int z) {
        MapData& map = _draft.Map;
        // Called only by the branches that need it, so an object of another name is passed over
        // without its position being read.
        const auto place = [&] { return PlacedObject(object, _region.Area); };
        const auto text = [&](std::string_view property) { return ReadString(object, property).value_or(""); };
        const auto mark = [&](MapMarkerKind kind, std::string label = {}) {
            map.Markers.push_back({kind, z, place().First(), std::move(label)});
        };

        const std::string name = object["name"].String();
        if (name == "exit") {
            // An exit without a size still covers the one tile it lies on.
            map.Exits.push_back({z, place().Tiles(), text("map")});
        } else if (name == "glow") {
            const Color color = Color::ParseHtml(text("color")).value_or(DefaultGlow);
            map.Glows.push_back({z, place().Point(), color, ReadFloat(object, "radius").value_or(1)});
        } else if (name == "landmark") {
            mark(text("kind") == "fort" ? MapMarkerKind::Fort : MapMarkerKind::Landmark, text("name"));
        } else if (name == "temple") {
            mark(MapMarkerKind::Temple);
        } else if (name == "respawn_point") {
            mark(MapMarkerKind::Respawn);
        } else if (name == "npc") {
            mark(MapMarkerKind::Npc, text("id"));
        } else if (name == "zone" && place().HasArea()) {
            // Unlike an exit, a zone without width or height is ignored.
            _draft.Zones.push_back({z, place().First(), place().Last(), Tiled::ParseZone(text("type"))});
        }
    }

    MapDraft& _draft;
    MapRegion& _region;
};

}  // namespace

void ReadRegion(MapDraft& draft, const Json& file, std::string name, Vec2Int offset, TilesetReader& tilesets) {
    const int width = file["width"].Required().Int();
    const int height = file["height"].Required().Int();
    // Tested before the region is added, so a refused size leaves the draft as it was. A side of 0
    // is allowed.
    if (std::min(width, height) < 0 || std::max(width, height) > MapDraft::MaxCells) {
        throw InvalidDataError(Text::Fill("Mapa '{0}' não pode ter {1}x{2} tiles.", name, width, height));
    }

    MapRegion& region = draft.Map.Regions.emplace_back();
    region.Name = std::move(name);
    region.Area = {offset.X, offset.Y, width, height};
    region.ShadeTop = ReadFloat(file, "shade_top").value_or(0);
    region.ShadeBottom = ReadFloat(file, "shade_bottom").value_or(region.ShadeTop);
    // The first region that names an ambient decides for the whole map.
    if (!draft.Map.Ambient) draft.Map.Ambient = ReadString(file, "ambient");
    // Must come before the walk, which resolves tiles through the region.
    region.Tilesets = tilesets.LoadTilesets(file["tilesets"]);
    LayerReader(draft).Walk(file["layers"], 0);
}

}  // namespace Tessaril::Client
