/*
 * Loads the tilesets that a region refers to and shares each one between regions. LoadTilesets
 * finds each by its bare file name in the cache or has Read build it from its JSON and picture.
 * ReadTile then adds the properties and animations to what the Tileset constructor has surveyed.
 */
#include "client/world/map/tileset_reader.h"

#include <algorithm>

#include "base/text_fill.h"
#include "client/world/map/tiled_format.h"

namespace Tessaril::Client {
namespace {

void ReadTile(const Json& entry, Tileset::Tile& tile) {
    for (const Json& property : entry["properties"].ItemsIfArray()) {
        const Json value = property["value"];
        // Only a true boolean sets a flag; a false one cannot clear it.
        if (!value.IsBool() || !value.Bool()) continue;
        const std::string name = property["name"].String();
        tile.Blocks |= name == "blocks";
        tile.Overhead |= name == "overhead";
        tile.Low |= name == "low";
    }

    TileAnimation animation;
    for (const Json& frame : entry["animation"].ItemsIfArray()) {
        animation.Frames.push_back(frame["tileid"].Required().Int());
        // At least 1, so that the cycle in TileAnimation::FrameAt is never 0.
        animation.Durations.push_back(std::max(1, frame["duration"].Required().Int()));
    }
    if (!animation.Frames.empty()) tile.Animation = std::move(animation);
}

}  // namespace

std::vector<TilesetRef> TilesetReader::LoadTilesets(const Json& references) {
    std::vector<TilesetRef> tilesets;
    for (const Json& reference : references.Required().Items()) {
        const std::string name = Tiled::Stem(reference["source"].Required().String());
        // If Read throws, the entry stays empty, and the next reference to that name tries again.
        auto& tileset = _cache[name];
        if (!tileset) tileset = Read(name);
        tilesets.push_back({reference["firstgid"].Required().Int(), tileset});
    }
    // Stable, so references with the same first id keep the order of the file.
    std::ranges::stable_sort(tilesets, {}, &TilesetRef::FirstGid);
    return tilesets;
}

std::shared_ptr<const Tileset> TilesetReader::Read(const std::string& name) const {
    // A missing file reads as a missing value.
    const auto text = _source.Text("Tilesets/" + name);
    const Json file = text ? Json::Parse(*text) : Json().Required();

    Texture texture = _source.Texture("Tilesets/" + Tiled::Stem(file["image"].String()));
    if (!texture) throw IoError(Text::Fill("Imagem do tileset '{0}' não encontrada.", name));
    if (file["tilewidth"].Required().Int() != Tileset::TileSize) {
        throw InvalidDataError("Tileset precisa ter tiles de 32px.");
    }
    // Point filtering keeps neighbouring tiles in the picture from bleeding into each other.
    texture.SetFiltering(Filter::Point);

    const int columns = file["columns"].Required().Int();
    auto tileset = std::make_shared<Tileset>(name, std::move(texture), columns, file["tilecount"].Required().Int());
    for (const Json& entry : file["tiles"].ItemsIfArray()) {
        // Edit also takes ids outside the picture, so their properties are kept too.
        ReadTile(entry, tileset->Edit(entry["id"].Required().Int()));
    }
    return tileset;
}

}  // namespace Tessaril::Client
