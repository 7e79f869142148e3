#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "shared/definitions/enums.h"
#include "shared/world/position.h"

namespace Tessaril::Shared {

/// Where a creature may walk, which zone a tile is in, and which tiles see each other.
///
/// Queries never fail: outside the grid is a wall in the default zone. Writers raise an argument-out-of-range error
/// for a tile outside it.
class MapGrid {
public:
    MapGrid(int width, int height, int floors, ZoneType defaultZone = ZoneType::Normal);

    int Width() const { return _width; }
    int Height() const { return _height; }
    int Floors() const { return _floors; }
    ZoneType DefaultZone() const { return _defaultZone; }

    bool InBounds(Position p) const {
        return p.X >= 0 && p.X < _width && p.Y >= 0 && p.Y < _height && p.Z >= 0 && p.Z < _floors;
    }

    ZoneType ZoneAt(Position p) const {
        return InBounds(p) ? static_cast<ZoneType>(_cells[IndexOf(p)] >> ZoneShift) : _defaultZone;
    }
    bool IsSafe(Position p) const { return ZoneAt(p) == ZoneType::Safe; }
    bool IsBlocked(Position p) const { return (MarksAt(p) & Blocked) != 0; }
    bool IsWall(Position p) const { return (MarksAt(p) & Wall) != 0; }

    /// A blocked tile stops sight, unless all that stands on it is low.
    bool BlocksSight(Position p) const {
        const Cell marks = MarksAt(p);
        return (marks & Blocked) != 0 && (marks & (Low | Tall)) != Low;
    }

    /// Tests the tiles strictly between the two on a line walked from `a`. Not symmetric.
    bool HasLineOfSight(Position a, Position b) const;

    /// A diagonal step may squeeze between two blocking pieces, but not when either of them is a wall.
    bool CanStep(Position from, Direction direction) const;

    /// Fills an inclusive rectangle of floor `z`, clipped to the grid.
    void SetZone(int z, int x0, int y0, int x1, int y1, ZoneType zone);

    /// Changes the blocked mark alone: a wall that is unblocked stays a wall.
    void SetBlocked(Position p, bool blocked);
    void SetWall(Position p);
    /// `count` tiles from `first` eastwards.
    void SetWalls(Position first, int count);

    /// Adds a map piece that is not a wall to whatever the tile already holds.
    void MarkPiece(Position p, bool blocks, bool low);

private:
    // All layers of a tile share one byte, the zone above the marks, so that any query is a single read.
    using Cell = std::uint8_t;
    static constexpr Cell Blocked = 1;
    static constexpr Cell Low = 2;
    static constexpr Cell Tall = 4;
    static constexpr Cell Wall = 8;
    static constexpr Cell AllMarks = Blocked | Low | Tall | Wall;
    static constexpr int ZoneShift = 4;

    static Cell ZoneBits(ZoneType zone) { return static_cast<Cell>(static_cast<unsigned>(zone) << ZoneShift); }

    std::size_t IndexOf(Position p) const {
        return static_cast<std::size_t>(p.X + _width * (p.Y + std::int64_t{_height} * p.Z));
    }
    Cell MarksAt(Position p) const { return InBounds(p) ? _cells[IndexOf(p)] : Cell{Blocked | Wall}; }
    Cell& CellToWrite(Position p);

    int _width;
    int _height;
    int _floors;
    ZoneType _defaultZone;
    std::vector<Cell> _cells;
};

}  // namespace Tessaril::Shared
