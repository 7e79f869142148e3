/*
 * Compares the client's walking grid with the server's, tile by tile, on the maps that the server
 * loads from the shipped assets.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "client/world/map/map_view.h"
#include "tests/support/test_app.h"
#include "tools/standin/game_map.h"
#include "tools/standin/options.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;

// Any difference would snap a walking player back.
TEST(WalkGrid, IsTheSameInTheClientAndInTheStandIn) {
    const TestApp app;
    const auto marks = [](const MapGrid& grid, Position p) {
        return std::array{grid.IsBlocked(p), grid.IsWall(p), grid.BlocksSight(p), grid.IsSafe(p)};
    };
    const std::vector<StandIn::GameMap> maps = StandIn::LoadMaps(Files::Join(StandIn::ShippedAssetFolder(), "Content"));
    // Without maps the loops would compare nothing and the test would pass.
    ASSERT_FALSE(maps.empty());
    for (const StandIn::GameMap& map : maps) {
        const MapGrid& grid = MapView::Load(map.Id).Grid();
        // The bounds are inclusive, so one step past each far edge is compared as well.
        for (int z = 0; z <= grid.Floors(); ++z) {
            for (int y = 0; y <= grid.Height(); ++y) {
                for (int x = 0; x <= grid.Width(); ++x) {
                    const Position p(x, y, z);
                    // Stops at the first difference and names its map and tile.
                    ASSERT_EQ(marks(map.Grid, p), marks(grid, p)) << map.Id << " " << p.ToString();
                }
            }
        }
    }
}

}  // namespace
}  // namespace Tessaril::Testing
