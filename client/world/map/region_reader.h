#pragma once

#include <string>

#include "client/world/map/map_draft.h"
#include "client/world/map/tileset_reader.h"

namespace Tessaril::Client {

/// Adds a region map to the draft, its top-left tile at `offset`. Every layer is known to be as long as the region is
/// large afterwards; its tiles may lie outside their tileset's picture.
void ReadRegion(MapDraft& draft, const Json& file, std::string name, Vec2Int offset, TilesetReader& tilesets);

}  // namespace Tessaril::Client
