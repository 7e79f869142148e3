#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "platform/graphics/sprite.h"
#include "shared/world/direction.h"

namespace Tessaril::Client {

/// The frames of a creature, a mount or a corpse: a row for each facing and a column for each step of the walk.
/// Points are pixels from a frame's top-left corner.
struct SpriteSheet {
    static constexpr int Columns = 4;
    static constexpr float PixelsPerUnit = 32;
    /// Where a frame's bottom edge lies, in world units from the centre of the tile.
    static constexpr float FeetOffset = -0.42f;
    /// A full turn on the spot: south, east, north, west.
    static constexpr std::array SpinRows{0, 2, 3, 1};

    template <class T>
    using Grid = std::vector<std::array<T, Columns>>;

    Grid<Sprite> Frames{};
    int FrameWidth = 0;
    int FrameHeight = 0;

    // A mount's.
    Grid<Vec2> Saddle{};  ///< Empty, or as long as `Frames`.
    std::shared_ptr<const SpriteSheet> Front{};
    std::string RiderVariant{};

    // A rider's.
    std::vector<Vec2> Seat{};  ///< No longer than `Frames`.
    Grid<Vec2> SeatShift{};

    /// The row of a facing. Without `diagonals` a diagonal shows its east or west side.
    static int RowOf(Direction facing, bool diagonals);

    int Rows() const { return static_cast<int>(Frames.size()); }
    bool HasDiagonals() const { return Rows() > 7; }
    /// In world units.
    float Height() const { return static_cast<float>(FrameHeight) / PixelsPerUnit; }

    /// The row and the column are clamped to the sheet.
    const Sprite& At(int row, int column) const;

    /// The centre of a frame's pixel, in world units from the middle of the frame's bottom edge.
    Vec2 Local(Vec2 pixel) const;
};

using SheetPtr = std::shared_ptr<const SpriteSheet>;

/// The sheets of the content folder "Sprites", each read once.
namespace SpriteSheets {

/// Null, with one warning, for a sheet that is missing or malformed. An id ending in "_f" that has no sheet of its own
/// gives the sheet without that ending.
SheetPtr Load(std::string_view id);

/// Like `Load`, for a sheet whose absence is no fault.
SheetPtr LoadOptional(std::string_view id);

void Clear();

/// Changes with every `Clear`, so that what was worked out from the sheets can tell that it is stale.
unsigned Generation();

}  // namespace SpriteSheets
}  // namespace Tessaril::Client
