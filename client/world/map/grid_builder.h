#pragma once

#include <vector>

#include "client/world/map/map_draft.h"

namespace Tessaril::Client {

/// The walk grid of a map whose regions and bounds are known. Raises for a wall, piece or zone that lies outside it.
MapGrid BuildGrid(const MapDraft& draft, ZoneType defaultZone);

/// `MapData::CoveredAbove`, for a map that has its grid.
std::vector<bool> BuildRoofCover(const MapData& map);

}  // namespace Tessaril::Client
