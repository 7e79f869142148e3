/*
 * Looks up the names of areas, regions and maps by keys built in one reused buffer.
 */
#include "client/world/minimap/place_names.h"

#include "base/text_fill.h"
#include "client/content/l10n.h"
#include "platform/app/run_state.h"

namespace Tessaril::Client::PlaceNames {
namespace {

// A type of its own, so that its run state is not shared with other users of a plain buffer.
struct KeyBuffer : Text::Buffer {};

}  // namespace

std::string_view OfArea(std::string_view areaId) {
    return L10n::T(RunState<KeyBuffer>().Concat("area.", areaId));
}

std::optional<std::string_view> OfRegion(const MapRegion& region) {
    const std::string_view key = RunState<KeyBuffer>().Concat("region.", region.Name);
    const std::string_view text = L10n::T(key);
    // A lookup that hands back the key itself found no text.
    return text == key ? std::nullopt : std::optional(text);
}

std::string_view At(const MapData& map, int x, int y) {
    if (const auto area = map.AreaAt(x, y)) return OfArea(*area);
    for (const MapRegion& region : map.Regions) {
        if (!region.Contains(x, y)) continue;
        // A region without a text is passed over, so a later one on the same tile can still give
        // the name.
        if (const auto name = OfRegion(region)) return *name;
    }
    return L10n::T(map.NameKey);
}

}  // namespace Tessaril::Client::PlaceNames
