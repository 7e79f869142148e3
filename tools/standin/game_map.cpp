/*
 * Reads the map files, which are Tiled maps in JSON, and builds from them the grid of walls and
 * the places of NPCs, monsters, safe zones and passages. LoadMaps reads all regions of a map
 * first, because WalledGrid needs them to size the grid and wall off what no region covers.
 * MarkTiles and AddObject then go over the same layers and add tiles and objects. Files count from
 * their own corner, so both shift by the region's place, which is in tiles.
 */
#include "tools/standin/game_map.h"

#include <algorithm>

#include "base/files.h"
#include "base/json.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/text_fill.h"

namespace Tessaril::StandIn {
namespace {

constexpr int TileSize = 32;
// Tiled keeps flip and rotation flags in the top four bits of a tile value. Without the mask a
// flipped tile would not be found in Pieces: 0x80000005 is tile 5.
constexpr std::uint32_t GidMask = 0x0FFFFFFF;

struct Layer {
    // May also be a group or an object layer, which has no "data"; users check for that.
    Json Source;
    int Floor = 0;
};

struct Piece {
    bool Blocks = false;
    bool Low = false;
};

/// One map file, at its place in the world.
struct Region {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    std::vector<Layer> Layers{};
    // Holds only tiles that block or are low; an absent id means a plain tile.
    std::unordered_map<std::uint32_t, Piece> Pieces{};  ///< By global tile id.
};

Json ReadFile(const std::string& content, std::string_view folder, std::string_view name) {
    // Only the stem of the name is used, so the folder and the extension always come from here.
    return Json::Parse(Files::ReadText(Text::Concat(content, "/", folder, "/", Files::Stem(name), ".json")));
}

Json Property(const Json& owner, std::string_view name) {
    for (const Json& property : owner["properties"].Items()) {
        if (property["name"].String() == name) return property["value"];
    }
    // The empty value lets the caller supply a default, as Flatten does with the inherited floor.
    return {};
}

void Flatten(const Json& group, int inheritedFloor, std::vector<Layer>& layers) {
    for (const Json& layer : group["layers"].Items()) {
        // A layer's own "z" replaces the inherited floor and is not added to it. In a group on
        // floor 1, a layer without "z" is on 1 and one with "z" 2 is on 2.
        const int floor = Property(layer, "z").Int(inheritedFloor);
        // Adds the parent before its children, which keeps the order of the file. Groups enter the
        // list too.
        layers.push_back({layer, floor});
        Flatten(layer, floor, layers);
    }
}

Region ReadRegion(const std::string& content, std::string_view file, int x, int y) {
    const Json json = ReadFile(content, "Maps", file);
    Region region{x, y, json["width"].Int(), json["height"].Int()};
    Flatten(json, 0, region.Layers);
    for (const Json& tileset : json["tilesets"].Items()) {
        for (const Json& tile : ReadFile(content, "Tilesets", tileset["source"].String())["tiles"].Items()) {
            const Piece piece{Property(tile, "blocks").Bool(), Property(tile, "low").Bool()};
            // Layers refer to tiles by global id: with a "firstgid" of 101, tile 4 of the tileset
            // is 105.
            if (piece.Blocks || piece.Low) region.Pieces[tileset["firstgid"].Int() + tile["id"].Int()] = piece;
        }
    }
    return region;
}

std::vector<Region> ReadRegions(const std::string& content, const Json& entry) {
    const std::string world = entry["world"].String();
    // A map without a world is a single region at the origin, and its file is named after its id
    // unless "file" says otherwise.
    if (world.empty()) return {ReadRegion(content, entry["file"].String(entry["id"].String()), 0, 0)};

    std::vector<Region> regions;
    for (const Json& placed : ReadFile(content, "Maps", world + "_world")["maps"].Items()) {
        // World files give places in pixels: 640 becomes tile 20.
        regions.push_back(ReadRegion(content, placed["fileName"].String(), placed["x"].Int() / TileSize,
                                     placed["y"].Int() / TileSize));
    }
    return regions;
}

/// A grid that holds every region, with walls wherever no region has that floor.
MapGrid WalledGrid(const std::vector<Region>& regions) {
    int width = 0;
    int height = 0;
    int floors = 1;
    for (const Region& region : regions) {
        // The grid reaches to the furthest edge: regions at 0 and 40 with widths 40 and 30 need
        // 70. It starts at 0, so no region may have a negative place.
        width = std::max(width, region.X + region.Width);
        height = std::max(height, region.Y + region.Height);
        for (const Layer& layer : region.Layers) floors = std::max(floors, layer.Floor + 1);
    }

    MapGrid grid(width, height, floors);
    for (int z = 0; z < floors; ++z) {
        std::vector<char> open(static_cast<std::size_t>(width) * height);
        for (const Region& region : regions) {
            const auto isGround = [z](const Layer& layer) {
                return layer.Floor == z && layer.Source["data"].IsArray() &&
                       layer.Source["name"].String() != "overhead";
            };
            // The ground floor is open in every region. A higher floor needs a ground layer there,
            // and then the region's whole rectangle is open, including cells without a tile.
            if (z > 0 && std::ranges::none_of(region.Layers, isGround)) continue;
            for (int y = region.Y; y < region.Y + region.Height; ++y) {
                std::fill_n(open.begin() + y * width + region.X, region.Width, 1);
            }
        }
        for (int i = 0; i < width * height; ++i) {
            // Cells are numbered row by row: with a width of 70, cell 145 is x 5, y 2.
            if (open[i] == 0) grid.SetWall({i % width, i / width, z});
        }
    }
    return grid;
}

void MarkTiles(MapGrid& grid, const Region& region, const Layer& layer) {
    const bool collision = Text::EqualsIgnoreCase(layer.Source["name"].String(), "collision");
    const bool hidden = !layer.Source["visible"].Bool(true);
    int cell = 0;
    for (const std::uint32_t value : layer.Source["data"].UInt32s()) {
        // The data runs row by row through the region, not the whole map. In a region 40 wide at
        // (40, 0), cell 45 lies at (45, 1).
        const Position at(region.X + cell % region.Width, region.Y + cell / region.Width, layer.Floor);
        // Counted before the empty cells are skipped, or all later tiles would shift.
        ++cell;
        if (value == 0) continue;
        const auto found = region.Pieces.find(value & GidMask);
        const Piece piece = found != region.Pieces.end() ? found->second : Piece{};
        // In a collision layer any tile is a wall, whatever its properties. A hidden layer adds
        // walls only where its tiles block, and its low tiles are ignored.
        if (collision || (hidden && piece.Blocks)) {
            grid.SetWall(at);
        } else if (!hidden && (piece.Blocks || piece.Low)) {
            grid.MarkPiece(at, piece.Blocks, piece.Low);
        }
    }
}

void AddObject(GameMap& map, const Region& region, int floor, const Json& object) {
    const double x = object["x"].Double() / TileSize;
    const double y = object["y"].Double() / TileSize;
    const Position first(region.X + FloorToInt(x), region.Y + FloorToInt(y), floor);
    // The last tile is inclusive, and a tile covered in part counts. An object at pixel 70 with a
    // width of 64 runs from 2.19 to 4.19 and so covers tiles 2 to 4.
    const Position last(region.X + CeilToInt(x + object["width"].Double() / TileSize) - 1,
                        region.Y + CeilToInt(y + object["height"].Double() / TileSize) - 1, floor);

    const std::string kind = object["name"].String();
    if (kind == "respawn_point") {
        // A later respawn point replaces an earlier one.
        map.Respawn = first;
    } else if (kind == "npc") {
        map.Npcs.push_back({Property(object, "id").String(), first});
    } else if (kind == "spawn") {
        map.Spawns.push_back({Property(object, "monster").String(), Property(object, "count").Int(), first, last});
    } else if (kind == "zone" && Property(object, "type").String() == "safe") {
        map.Grid.SetZone(floor, first.X, first.Y, last.X, last.Y, ZoneType::Safe);
    } else if (kind == "exit" || kind == "stairs") {
        const Position to(Property(object, "to_x").Int(), Property(object, "to_y").Int(),
                          Property(object, "to_z").Int());
        // Only the object's first tile leads on. The target is taken as written, without this
        // region's offset, and without a "map" property it lies on the same map, as for stairs.
        map.Passages[first] = {Property(object, "map").String(map.Id), to};
    }
}

}  // namespace

std::vector<GameMap> LoadMaps(const std::string& contentFolder) {
    std::vector<GameMap> maps;
    for (const Json& entry : ReadFile(contentFolder, "Maps", "maps").Items()) {
        const std::vector<Region> regions = ReadRegions(contentFolder, entry);
        // The reference holds only until the next emplace_back, which may move the maps, so each
        // map is finished within its own pass.
        GameMap& map = maps.emplace_back(GameMap{entry["id"].String(), WalledGrid(regions)});
        for (const Region& region : regions) {
            for (const Layer& layer : region.Layers) {
                if (layer.Source["data"].IsArray()) MarkTiles(map.Grid, region, layer);
                for (const Json& object : layer.Source["objects"].Items()) AddObject(map, region, layer.Floor, object);
            }
        }
    }
    return maps;
}

}  // namespace Tessaril::StandIn
