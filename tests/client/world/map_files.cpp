/*
 * Builds small map files as JSON text and feeds them to the real map loader from memory. The
 * constructor supplies the tileset and its picture, the static helpers compose a region, and Load
 * hands the loader two lookups in place of files. Texts may be changed between loads.
 */
#include "tests/client/world/map_files.h"

#include <array>
#include <vector>

#include "base/text.h"
#include "base/text_fill.h"
#include "client/kit/paint.h"

namespace Tessaril::Testing {

using namespace Client;

MapFiles::MapFiles() {
    const std::array<Color32, 8> colors{GrassColor, HazeColor,  WallColor,
                                        FenceColor, CrownColor, Color32{0, 0, 0, 255}};
    // Y counts from the bottom, so y < 32 is the second row of tiles, ids 4 to 7. The last two
    // colours are not listed and keep the default value.
    Picture = Paint(128, 64, Filter::Point, [&](int x, int y) { return colors[x / 32 + (y < 32 ? 4 : 0)]; });
    // Global ids are these ids plus one. Tile 0 gives "blocks" as a string, which does not count,
    // so grass stays walkable.
    Texts["Tilesets/t"] = R"({"image": "t.png", "tilewidth": 32, "columns": 4, "tilecount": 8, "tiles": [
        {"id": 0, "properties": [{"name": "blocks", "value": "true"}]},
        {"id": 2, "properties": [{"name": "blocks", "value": true}]},
        {"id": 3, "properties": [{"name": "blocks", "value": true}, {"name": "low", "value": true}]},
        {"id": 4, "properties": [{"name": "overhead", "value": true}]},
        {"id": 5, "animation": [{"tileid": 5, "duration": 100}, {"tileid": 6, "duration": 200},
                                {"tileid": 0, "duration": 300}]}]})";
}

std::string MapFiles::Region(int width, int height, std::initializer_list<std::string> layers,
                             std::string_view members) {
    // The first brace belongs to the JSON and {0} after it is the slot for the members.
    return Text::Fill(R"({{0} "width": {1}, "height": {2}, "tilesets": [{"firstgid": 1, "source": "../sets/t.tsj"}],
                          "layers": [{3}]})",
                      members, width, height, Text::Join(layers, ","));
}

std::string MapFiles::Layer(std::string_view cells, int floor, std::string_view members) {
    return Text::Fill(R"({{0} "type": "tilelayer", "properties": [{"name": "z", "value": {1}}], "data": [{2}]})",
                      members, floor, cells);
}

std::string MapFiles::Objects(std::string_view objects, int floor) {
    return Text::Fill(R"({"type": "objectgroup", "properties": [{"name": "z", "value": {0}}], "objects": [{1}]})",
                      floor, objects);
}

std::string MapFiles::Repeated(int gid, int count) {
    return Text::Join(std::vector(count, std::to_string(gid)), ",");
}

MapData MapFiles::Load(int floor) const {
    const auto text = [this](std::string_view path) {
        // A missing text becomes nullopt, which keeps it apart from an empty one.
        const std::string* found = Lookup(Texts, path);
        return found ? std::optional(*found) : std::nullopt;
    };
    const auto texture = [this](std::string_view path) { return path == "Tilesets/t" ? Picture : Texture(); };
    return LoadMapData("m", floor, {text, texture});
}

MapData MapFiles::Load(std::string region, int floor) {
    // The region stays in Texts, so a later Load(floor) reads the same map again.
    Texts["Maps/m"] = std::move(region);
    return Load(floor);
}

}  // namespace Tessaril::Testing
