/*
 * Looks up a direction's one-tile step in a table.
 */
#include "shared/world/direction.h"

#include "base/errors.h"

namespace Tessaril::Shared {

TileOffset Offset(Direction d) {
    // Ordered as the enum: SouthEast, value 5, gives {1, 1}.
    static constexpr TileOffset Offsets[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    if (!IsValid(d)) throw ArgumentOutOfRangeError("d");
    return Offsets[static_cast<std::size_t>(d)];
}

}  // namespace Tessaril::Shared
