#pragma once

#include <memory>
#include <vector>

#include "base/json.h"
#include "base/string_map.h"
#include "client/world/map/map_region.h"
#include "client/world/map/map_source.h"

namespace Tessaril::Client {

/// Reads each tileset once, however many regions name it.
class TilesetReader {
public:
    explicit TilesetReader(const MapSource& source) : _source(source) {}

    /// From a region's "tilesets"; sorted by first id.
    std::vector<TilesetRef> LoadTilesets(const Json& references);

private:
    std::shared_ptr<const Tileset> Read(const std::string& name) const;

    const MapSource& _source;
    StringMap<std::shared_ptr<const Tileset>> _cache;
};

}  // namespace Tessaril::Client
