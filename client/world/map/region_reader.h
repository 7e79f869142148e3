#pragma once

#include <string>

#include "client/world/map/map_draft.h"
#include "client/world/map/tileset_reader.h"

namespace Tessaril::Client {

/// Adds a region map to the draft, its top-left tile at `offset`. Every tile that it uses is known to lie in its
/// tileset's picture afterwards, and every layer to be as long as the region is large.
void ReadRegion(MapDraft& draft, const Json& file, std::string name, Vec2Int offset, TilesetReader& tilesets);

}  // namespace Tessaril::Client
