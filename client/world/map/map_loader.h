#pragma once

#include <string_view>

#include "client/world/map/map_data.h"
#include "client/world/map/map_source.h"

namespace Tessaril::Client {

/// Reads a map with its regions, tilesets and named areas, and derives its grid, roof cover and minimap.
///
/// Raises `IoError` for a missing file, `InvalidDataError` for a malformed one, and the grid's argument errors for a
/// map that is empty or has something at negative coordinates.
MapData LoadMapData(std::string_view mapId, int floor, const MapSource& source);

}  // namespace Tessaril::Client
