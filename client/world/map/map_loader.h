#pragma once

#include <string_view>

#include "client/world/map/map_data.h"
#include "client/world/map/map_source.h"

namespace Tessaril::Client {

/// Reads a map with its regions, tilesets and named areas, and derives its grid, roof cover and minimap.
///
/// Raises `IoError` for a missing map, world or picture, `InvalidDataError` for a malformed file or a missing tileset,
/// `ArgumentOutOfRangeError` for a tile of the loaded floor outside its tileset's picture, and the grid's argument
/// errors for a map that is empty or has something at negative coordinates.
MapData LoadMapData(std::string_view mapId, int floor, const MapSource& source);

}  // namespace Tessaril::Client
