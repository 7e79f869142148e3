#pragma once

#include <optional>
#include <string_view>

#include "client/world/map/map_data.h"

/// What places are called in the player's language. The texts last for the whole run.
namespace Tessaril::Client::PlaceNames {

std::string_view OfArea(std::string_view areaId);

/// None for a region that has no text.
std::optional<std::string_view> OfRegion(const MapRegion& region);

/// The name of the area, else of the region, else of the map.
std::string_view At(const MapData& map, int x, int y);

}  // namespace Tessaril::Client::PlaceNames
