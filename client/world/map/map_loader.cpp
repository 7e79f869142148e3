/*
 * Turns a map id into finished map data. The definition names either one region file or a world
 * that places several, and all of them are read into one draft. Bounds are then taken from the
 * regions and checked for size before anything is derived from them. A missing index or areas file
 * is accepted, while a missing map or world raises.
 */
#include "client/world/map/map_loader.h"

#include <algorithm>
#include <array>

#include "base/text_fill.h"
#include "client/world/map/grid_builder.h"
#include "client/world/map/map_overview.h"
#include "client/world/map/region_reader.h"
#include "client/world/map/tiled_format.h"

namespace Tessaril::Client {
namespace {

struct Definition {
    std::string File;
    std::string World;  ///< When not empty, it lists the regions and `File` is not used.
    ZoneType DefaultZone = ZoneType::Normal;
    std::string Name;
};

// A missing file gives a `Json` that does not exist, so callers that cannot do without the file
// must test `Exists()`.
Json ReadIfPresent(const MapSource& source, std::string_view path) {
    const auto text = source.Text(path);
    return text ? Json::Parse(*text) : Json();
}

// A map that is not in the index still loads: its id then serves as both file and name.
Definition DefinitionOf(std::string_view mapId, const MapSource& source) {
    const std::vector<Json> index = ReadIfPresent(source, "Maps/maps").Items();
    const auto found = std::ranges::find(index, mapId, [](const Json& entry) { return entry["id"].String(); });
    const Json entry = found == index.end() ? Json() : *found;
    return {entry["file"].String(mapId), entry["world"].String(), Tiled::ParseZone(entry["defaultZone"].String()),
            entry["name"].String(mapId)};
}

void ReadRegions(MapDraft& draft, const Definition& definition, const MapSource& source) {
    constexpr std::string_view NotShipped = "{0} '{1}' não está em Resources. Rode a sincronização.";
    TilesetReader tilesets(source);
    const auto loadRegion = [&](std::string_view fileName, Vec2Int offset) {
        std::string name = Tiled::Stem(fileName);
        const Json file = ReadIfPresent(source, "Maps/" + name);
        if (!file.Exists()) throw IoError(Text::Fill(NotShipped, "Mapa", name));
        ReadRegion(draft, file, std::move(name), offset, tilesets);
    };
    if (definition.World.empty()) {
        loadRegion(definition.File, {0, 0});
        return;
    }

    const Json world = ReadIfPresent(source, "Maps/" + Tiled::Stem(definition.World) + "_world");
    if (!world.Exists()) throw IoError(Text::Fill(NotShipped, "Mundo", definition.World));
    for (const Json& placement : world["maps"].Required().Items()) {
        // Placements are in pixels, so an `x` of 3 * `TileSize` puts the region at column 3. A
        // remainder is dropped.
        const auto tiles = [&](std::string_view axis) { return placement[axis].Required().Int() / Tileset::TileSize; };
        loadRegion(placement["fileName"].Required().String(), {tiles("x"), tiles("y")});
    }
}

RectInt BoundsOf(const std::vector<MapRegion>& regions) {
    if (regions.empty()) return {};
    // Starts from the first region and not from zero, so a map that lies away from the origin
    // keeps its offset. Regions over columns 10 to 29 and 25 to 49 give X 10 and width 40.
    Vec2Int first{regions.front().Area.X, regions.front().Area.Y};
    Vec2Int end{0, 0};
    for (const MapRegion& region : regions) {
        first = {std::min(first.X, region.Area.X), std::min(first.Y, region.Area.Y)};
        end = {std::max(end.X, region.Area.Right()), std::max(end.Y, region.Area.Bottom())};
    }
    return {first.X, first.Y, end.X - first.X, end.Y - first.Y};
}

void RequireBearableSize(const MapData& map, const Definition& definition) {
    // The larger of size and far edge counts: at X 10 with width 20 the grid needs 30 columns,
    // while at X -10 the width of 20 exceeds the edge at 10.
    const std::int64_t width = std::max(map.Bounds.Width, map.Bounds.Right());
    const std::int64_t height = std::max(map.Bounds.Height, map.Bounds.Bottom());
    const std::int64_t floors = std::int64_t{map.MaxZ} + 1;
    // An area of zero counts as one cell, so that a huge number of floors is still refused. The
    // third factor could overflow 64 bits, hence the saturating product. A map of 8000 x 8000
    // tiles just fits with one floor and fails with two.
    if (SaturatingMultiply(std::max<std::int64_t>(1, width * height), floors) <= MapDraft::MaxCells) return;

    const std::string file =
        definition.World.empty() ? Tiled::Stem(definition.File) : Tiled::Stem(definition.World) + "_world";
    throw InvalidDataError(Text::Fill("Mapa '{0}' é grande demais: {1}x{2}x{3} tiles.", file, width, height, floors));
}

/// The first `Count` whole numbers of an array.
template <std::size_t Count>
std::array<int, Count> Integers(const Json& array) {
    const std::vector<Json> items = array.Required().Items();
    // A list that is too short is an error; further items are ignored.
    if (items.size() < Count) array.Fail(Text::Fill("uma lista de {0} inteiros", Count));
    std::array<int, Count> numbers{};
    for (std::size_t i = 0; i < Count; ++i) numbers[i] = items[i].Required().Int();
    return numbers;
}

std::vector<NamedArea> ReadAreas(std::string_view mapId, const MapSource& source) {
    std::vector<NamedArea> areas;
    // A map without this file has no named areas, but an entry that lacks its label or rectangles
    // raises.
    for (const Json& entry : ReadIfPresent(source, Text::Concat("Areas/", mapId)).Items()) {
        const auto [labelX, labelY] = Integers<2>(entry["label"]);
        NamedArea area{.Id = entry["id"].String(), .LabelTile = {labelX, labelY}};
        const Json rects = entry["rects"];
        for (const Json& rect : rects.Required().Items()) {
            const auto [x, y, width, height] = Integers<4>(rect);
            area.Rects.push_back({x, y, width, height});
        }
        areas.push_back(std::move(area));
    }
    return areas;
}

}  // namespace

MapData LoadMapData(std::string_view mapId, int floor, const MapSource& source) {
    const Definition definition = DefinitionOf(mapId, source);
    MapDraft draft{.Map = {.MapId = std::string(mapId), .NameKey = definition.Name, .Floor = floor}};
    ReadRegions(draft, definition, source);

    MapData& map = draft.Map;
    map.Bounds = BoundsOf(map.Regions);
    // Must come before `BuildGrid`, which creates a grid of this size.
    RequireBearableSize(map, definition);
    map.Areas = ReadAreas(mapId, source);
    // The roof cover and the minimap both read `map.Grid`, so it has to be in place before them.
    map.Grid = BuildGrid(draft, definition.DefaultZone);
    map.CoveredAbove = BuildRoofCover(map);
    map.Minimap = Texture(BuildMinimap(map), Filter::Point);
    map.Minimap.MakeUnreadable();
    // A member of a local is not moved implicitly, so without `std::move` the whole map would be
    // copied.
    return std::move(draft.Map);
}

}  // namespace Tessaril::Client
