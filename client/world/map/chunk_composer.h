#pragma once

#include <functional>
#include <span>
#include <vector>

#include "client/world/map/map_region.h"
#include "shared/world/map_grid.h"

namespace Tessaril::Client {

using LayerList = std::vector<const TileLayer*>;

/// What goes into one composed picture.
struct Composition {
    /// The layers to draw of a region, the lowest first.
    std::function<LayerList(const MapRegion&)> LayersOf;
    /// When given, its safe zones on `Floor` are tinted.
    const MapGrid* TintGrid = nullptr;
    int Floor = 0;
    float Dim = 1;
};

/// The picture of a rectangle of tiles: blended, then shaded, tinted and dimmed. Empty when no tile is there.
Image Compose(std::span<const MapRegion> regions, RectInt tiles, const Composition& composition);

}  // namespace Tessaril::Client
