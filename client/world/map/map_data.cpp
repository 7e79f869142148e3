/*
 * Finds the named area under a tile; the id returned is a view into `Areas` and lives no longer.
 */
#include "client/world/map/map_data.h"

#include <algorithm>

namespace Tessaril::Client {

std::optional<std::string_view> MapData::AreaAt(int x, int y) const {
    for (const NamedArea& area : Areas) {
        if (std::ranges::any_of(area.Rects, [=](RectInt rect) { return rect.Contains(x, y); })) return area.Id;
    }
    return std::nullopt;
}

}  // namespace Tessaril::Client
