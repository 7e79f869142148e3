/*
 * Stores the map as one flat run of cells, row after row and floor after floor, and answers sight
 * and step questions on it. Reads of marks go through MarksAt, which takes a tile outside for a
 * wall; writes to single tiles go through CellToWrite, which throws instead. Marks and zone share
 * a cell, so a writer must change just its own bits.
 */
#include "shared/world/map_grid.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/errors.h"
#include "base/numbers.h"

namespace Tessaril::Shared {
namespace {

std::size_t CellCount(int width, int height, int floors) {
    // Two negative sizes would multiply to a positive count, so each size is tested as well;
    // saturating keeps the last factor from wrapping round.
    const std::int64_t count = SaturatingMultiply(std::int64_t{width} * height, floors);
    if (width <= 0 || height <= 0 || floors <= 0 || count > std::numeric_limits<int>::max()) {
        throw ArgumentOutOfRangeError("", "Tamanho de mapa inválido.");
    }
    return static_cast<std::size_t>(count);
}

}  // namespace

MapGrid::MapGrid(int width, int height, int floors, ZoneType defaultZone)
    : _width(width),
      _height(height),
      _floors(floors),
      _defaultZone(defaultZone),
      _cells(CellCount(width, height, floors), ZoneBits(defaultZone)) {}

bool MapGrid::HasLineOfSight(Position a, Position b) const {
    if (a.Z != b.Z) return false;

    const std::int64_t dx = std::abs(std::int64_t{b.X} - a.X);
    const std::int64_t dy = std::abs(std::int64_t{b.Y} - a.Y);
    const int sx = a.X < b.X ? 1 : -1;
    const int sy = a.Y < b.Y ? 1 : -1;
    std::int64_t error = dx - dy;

    for (Position at = a; at != b;) {
        // The ends are not tested, so a target that blocks sight can still be seen.
        if (at != a && BlocksSight(at)) return false;
        // Both ties take the move: the server walks the very same tiles.
        const std::int64_t doubled = 2 * error;
        // Both tests use the same doubled value, so one pass may move diagonally. From (0,0) to
        // (2,1) the line tests (1,1); walked back it tests (1,0).
        if (doubled >= -dy) {
            error -= dy;
            at.X += sx;
        }
        if (doubled <= dx) {
            error += dx;
            at.Y += sy;
        }
    }
    return true;
}

bool MapGrid::CanStep(Position from, Direction direction) const {
    const Position to = from.Step(direction);
    if (IsBlocked(to)) return false;
    if (!IsDiagonal(direction)) return true;

    const Cell across = MarksAt({to.X, from.Y, from.Z});
    const Cell along = MarksAt({from.X, to.Y, from.Z});
    // One free neighbour is enough, even beside a wall.
    return (across & along & Blocked) == 0 || ((across | along) & Wall) == 0;
}

void MapGrid::SetZone(int z, int x0, int y0, int x1, int y1, ZoneType zone) {
    // The floor is not clipped, unlike the rectangle.
    if (z < 0 || z >= _floors) throw ArgumentOutOfRangeError("z");

    const int left = std::max(0, x0);
    const int right = std::min(_width - 1, x1);
    const int bottom = std::min(_height - 1, y1);
    if (left > right) return;

    const Cell bits = ZoneBits(zone);
    for (int y = std::max(0, y0); y <= bottom; ++y) {
        Cell* const row = &_cells[IndexOf({0, y, z})];
        for (int x = left; x <= right; ++x) row[x] = (row[x] & AllMarks) | bits;
    }
}

void MapGrid::SetBlocked(Position p, bool blocked) {
    Cell& cell = CellToWrite(p);
    cell = static_cast<Cell>(blocked ? cell | Blocked : cell & ~Blocked);
}

void MapGrid::SetWall(Position p) {
    CellToWrite(p) |= Blocked | Wall;
}

void MapGrid::SetWalls(Position first, int count) {
    if (count <= 0) return;
    // The far end is checked first, so a run leaving the grid writes nothing. Saturation keeps a
    // huge count from wrapping to a valid X.
    const Cell* const last = &CellToWrite({SaturatingAdd(first.X, count - 1), first.Y, first.Z});
    for (Cell* cell = &CellToWrite(first); cell <= last; ++cell) *cell |= Blocked | Wall;
}

void MapGrid::MarkPiece(Position p, bool blocks, bool low) {
    Cell& cell = CellToWrite(p);
    if (blocks) cell |= Blocked;
    if (low) cell |= Low;
    // Tall outweighs Low in BlocksSight, so a tall piece sharing a tile with a low one still
    // blocks sight.
    if (blocks && !low) cell |= Tall;
}

MapGrid::Cell& MapGrid::CellToWrite(Position p) {
    if (!InBounds(p)) throw ArgumentOutOfRangeError("p");
    return _cells[IndexOf(p)];
}

}  // namespace Tessaril::Shared
