/*
 * Covers the geometry of the world: positions and directions, the tile grid with its walls,
 * pieces, zones and sight lines, step timing and the view rectangle. Grid tests build a tiny map,
 * mark it, then query it, and since marks accumulate, the order of those calls matters. Extreme
 * coordinates such as INT_MIN and INT_MAX are used to show that arithmetic saturates or throws
 * instead of overflowing.
 */
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "shared/definitions/map_definition.h"
#include "shared/definitions/quest_definition.h"
#include "shared/world/map_grid.h"
#include "shared/world/movement_rules.h"
#include "shared/world/view_range.h"

namespace Tessaril::Shared {
namespace {

// The array follows the numeric order of Direction: the four straight steps, then the diagonals. y
// grows southwards. IsDiagonal only tests for 4 or more, so it also says yes to the invalid 9;
// validity has to be asked separately.
TEST(Position, StepsInEachDirectionAndRefusesInvalidOnes) {
    const Position around[] = {{5, 4, 2}, {6, 5, 2}, {5, 6, 2}, {4, 5, 2}, {6, 4, 2}, {6, 6, 2}, {4, 6, 2}, {4, 4, 2}};
    for (std::uint8_t d = 0; d < 8; ++d) {
        EXPECT_EQ(Position(5, 5, 2).Step(Direction{d}), around[d]) << int{d};
        EXPECT_EQ(IsDiagonal(Direction{d}), d >= 4);
        EXPECT_TRUE(IsValid(Direction{d}));
    }
    EXPECT_FALSE(IsValid(Direction{8}));
    EXPECT_TRUE(IsDiagonal(Direction{9}));
    EXPECT_THROW(Position().Step(Direction{8}), ArgumentOutOfRangeError);
}

// Distance is the larger of the two axis differences, so (3, -5) is 5 away. Another floor counts
// as INT_MAX, and a difference too large for an int saturates there as well.
TEST(Position, DistanceHashAndText) {
    EXPECT_EQ(Position(0, 0).DistanceTo({3, -5}), 5);
    EXPECT_EQ(Position(0, 0, 0).DistanceTo({0, 0, 1}), INT_MAX);
    EXPECT_EQ(Position(INT_MIN, 0).DistanceTo({INT_MAX, 0}), INT_MAX);

    // The expected hashes fit x * 73856093 xor y * 19349663 xor z * 83492791 in 32-bit arithmetic.
    // The exact values are pinned, so a different mixing would fail even if it spread positions
    // well.
    EXPECT_EQ(Position(1, 1, 0).GetHashCode(), 88192194);
    EXPECT_EQ(Position(-1, 0, 0).GetHashCode(), -73856093);
    EXPECT_EQ(Position(0, 0, 1).GetHashCode(), 83492791);
    EXPECT_EQ(Position(3, 7, 0).ToString(), "(3, 7, 0)");
}

// Each position lies one step beyond a different face of the grid. Reading there is allowed and
// answers as a wall in the default zone, so callers need no bounds check, while writing throws.
TEST(MapGrid, OutsideIsAWallInTheDefaultZoneAndCannotBeWritten) {
    MapGrid grid(3, 2, 2, ZoneType::Safe);
    for (const Position p : {Position(-1, 0), {3, 0}, {0, -1}, {0, 2}, {0, 0, -1}, {0, 0, 2}}) {
        SCOPED_TRACE(p.ToString());
        EXPECT_TRUE(!grid.InBounds(p) && grid.IsBlocked(p) && grid.IsWall(p) && grid.BlocksSight(p) && grid.IsSafe(p));
        EXPECT_THROW(grid.SetWall(p), ArgumentOutOfRangeError);
        EXPECT_THROW(grid.SetBlocked(p, false), ArgumentOutOfRangeError);
        EXPECT_THROW(grid.MarkPiece(p, false, false), ArgumentOutOfRangeError);
    }
    // Only the rectangle of a zone may reach outside the map; its floor, the first argument, must
    // exist. A size of zero and a cell count too large to represent are refused as well.
    EXPECT_THROW(grid.SetZone(2, 0, 0, 1, 1, ZoneType::Normal), ArgumentOutOfRangeError);
    EXPECT_THROW(MapGrid(1, 0, 1), ArgumentOutOfRangeError);
    EXPECT_THROW(MapGrid(INT_MAX, INT_MAX, INT_MAX), ArgumentOutOfRangeError);
}

// A piece that does not block steps never blocks sight, whatever its last flag says. For a
// blocking piece that flag lets sight through, but one piece without it is enough to close the
// view. SetBlocked(false) clears blocking and sight yet keeps the wall mark, so IsBlocked and
// IsWall can disagree.
TEST(MapGrid, MarksAddUp) {
    MapGrid grid(1, 1, 1);
    const Position p;
    const auto state = [&] { return std::array{grid.IsBlocked(p), grid.BlocksSight(p), grid.IsWall(p)}; };

    grid.MarkPiece(p, false, false);
    grid.MarkPiece(p, false, true);
    EXPECT_EQ(state(), (std::array{false, false, false}));
    grid.MarkPiece(p, true, true);
    EXPECT_EQ(state(), (std::array{true, false, false}));
    grid.MarkPiece(p, true, false);
    EXPECT_EQ(state(), (std::array{true, true, false}));
    grid.SetWall(p);
    EXPECT_EQ(state(), (std::array{true, true, true}));
    grid.SetBlocked(p, false);
    EXPECT_EQ(state(), (std::array{false, false, true}));
    EXPECT_EQ(grid.ZoneAt(p), ZoneType::Normal);
}

// The arguments are floor, then two inclusive corners, and later zones overwrite earlier ones. The
// first call covers x 2 to 3 and y 0 to 1 after clipping, the second changes one cell of that, and
// the third has its corners reversed and so covers nothing. Floor 1 then reads 1130, 1133, 1111.
TEST(MapGrid, ZonesAreClippedAndLeaveMarksAlone) {
    MapGrid grid(4, 3, 2);
    grid.SetWall({3, 1, 1});
    grid.SetZone(1, 2, -5, INT_MAX, 1, ZoneType::Instance);
    grid.SetZone(1, 3, 0, 3, 0, ZoneType::Safe);
    grid.SetZone(1, 2, 2, 0, 0, ZoneType::PvpFree);

    std::string zones;
    for (int i = 0; i < 24; ++i) zones += std::to_string(static_cast<int>(grid.ZoneAt({i % 4, i / 4 % 3, i / 12})));
    EXPECT_EQ(zones, "111111111111113011331111");
    EXPECT_TRUE(grid.IsWall({3, 1, 1}));
}

// Sight is not symmetric, so the viewer must come first. From (0, 0) to (2, 1) the line passes
// through the wall at (1, 1); walked back, it passes through the open (1, 0). The walls standing
// on both end cells do not count.
TEST(MapGrid, SightIsWalkedFromTheViewerAndIgnoresBothEnds) {
    MapGrid grid(3, 2, 2);
    for (const Position p : {Position(0, 0), {1, 1}, {2, 1}}) grid.SetWall(p);

    EXPECT_FALSE(grid.HasLineOfSight({0, 0}, {2, 1}));
    EXPECT_TRUE(grid.HasLineOfSight({2, 1}, {0, 0}));
    EXPECT_TRUE(grid.HasLineOfSight({0, 0}, {1, 1}));
    EXPECT_TRUE(grid.HasLineOfSight({1, 1}, {1, 1}));
    EXPECT_FALSE(grid.HasLineOfSight({1, 0, 0}, {1, 0, 1}));
    // Cells off the map block sight, so this enormous line ends in a plain false.
    EXPECT_FALSE(grid.HasLineOfSight({INT_MIN, 0}, {INT_MAX, 1}));

    grid.MarkPiece({1, 0, 1}, true, true);
    EXPECT_TRUE(grid.HasLineOfSight({0, 0, 1}, {2, 0, 1}));
}

// A single blocked neighbour does not stop a diagonal step, and two pieces leave a gap between
// them. A wall beside a piece closes the corner, and a blocked target always refuses. Each case
// needs a fresh grid because marks cannot simply be replaced.
TEST(MapGrid, DiagonalStepsPassBetweenPiecesButNotPastWalls) {
    const std::pair<std::string_view, bool> cases[] = {
        // East of the mover, south of it, then the target: "o" is a piece and "#" a wall.
        {"...", true}, {"#..", true}, {".#.", true}, {"oo.", true}, {"#o.", false}, {"o#.", false}, {"..o", false},
    };
    for (const auto& [tiles, allowed] : cases) {
        MapGrid grid(2, 2, 1);
        const Position places[] = {{1, 0}, {0, 1}, {1, 1}};
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (tiles[i] == '#') grid.SetWall(places[i]);
            if (tiles[i] == 'o') grid.MarkPiece(places[i], true, false);
        }
        EXPECT_EQ(grid.CanStep({0, 0}, Direction::SouthEast), allowed) << tiles;
        EXPECT_EQ(grid.CanStep({0, 0}, Direction::East), tiles[0] == '.') << tiles;
        EXPECT_FALSE(grid.CanStep({0, 0}, Direction::North));
    }
}

TEST(MovementRules, StepDurationsAndLevelBonus) {
    using namespace MovementRules;
    EXPECT_EQ(StepDurationMs(3.5, false), 286);
    EXPECT_EQ(StepDurationMs(3.5, true), 404);
    EXPECT_EQ(StepDurationMs(4.55, false), 220);
    EXPECT_EQ(StepDurationMs(4.55, true), 311);
    EXPECT_EQ(StepDurationMs(80, false), 12);
    EXPECT_EQ(StepDurationMs(1e-300, false), INT_MAX);
    EXPECT_THROW(StepDurationMs(0, false), ArgumentOutOfRangeError);
    EXPECT_THROW(StepDurationMs(std::nan(""), false), ArgumentOutOfRangeError);

    // Level 11 is ten levels above the first and earns 0.02. The bonus stops at 0.1 and does not
    // turn negative at level 0.
    EXPECT_EQ(LevelSpeedBonus(0), 0);
    EXPECT_EQ(LevelSpeedBonus(11), 0.02);
    EXPECT_EQ(LevelSpeedBonus(500), 0.1);
}

// The view reaches 10 tiles sideways and 7 up or down, edges included: (30, 13) is just inside,
// while 11 columns or 8 rows away is outside.
TEST(ViewRange, IsARectangleOnOneFloor) {
    const Position viewer(20, 20, 1);
    EXPECT_TRUE(ViewRange::CanSee(viewer, {30, 13, 1}));
    EXPECT_FALSE(ViewRange::CanSee(viewer, {9, 20, 1}));
    EXPECT_FALSE(ViewRange::CanSee(viewer, {20, 28, 1}));
    EXPECT_FALSE(ViewRange::CanSee(viewer, {20, 20, 0}));
}

// Only a game server uses this record, so nothing else here compiles it.
static_assert(std::is_aggregate_v<QuestDefinition>);

TEST(MapDefinition, SourceIsTheWorldWhenThereIsOne) {
    MapDefinition map;
    map.File = "cave";
    EXPECT_EQ(map.Source(), "cave");
    map.World = "";
    EXPECT_EQ(map.Source(), "cave");
    map.World = "isles";
    EXPECT_EQ(map.Source(), "isles");
}

}  // namespace
}  // namespace Tessaril::Shared
