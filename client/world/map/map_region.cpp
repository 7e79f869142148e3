/*
 * Finds the layers of a floor, none if it has no entry, and blends a region's shade from its top
 * to its bottom edge.
 */
#include "client/world/map/map_region.h"

#include "base/string_map.h"

namespace Tessaril::Client {

std::span<const TileLayer> LayersOf(const LayersByFloor& table, int floor) {
    const auto* layers = Lookup(table, floor);
    return layers ? std::span(*layers) : std::span<const TileLayer>();
}

float MapRegion::ShadeAt(float localY) const {
    if (Area.Height <= 0) return 0;
    return Clamp01(Lerp(ShadeTop, ShadeBottom, localY / static_cast<float>(Area.Height)));
}

}  // namespace Tessaril::Client
