#pragma once

#include "client/world/map/map_data.h"

namespace Tessaril::Client {

/// The loaded floor at one pixel per tile of the map's bounds, blocked tiles darker. Empty when no picture can have the
/// size of the bounds. Raises `ArgumentOutOfRangeError` for a tile of that floor outside its tileset's picture.
Image BuildMinimap(const MapData& map);

}  // namespace Tessaril::Client
