/*
 * Loads maps composed in memory and checks the grid, the drawn layers, the placed objects, the
 * minimap and the error messages. The fixture is itself a set of map files, so a test edits Texts,
 * calls Load and compares the resulting MapData. Row turns one line of the grid into text, which
 * lets an expected map be read at a glance. Cases that break a file start from a fresh set, so
 * that one fault cannot hide another.
 */
#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/text.h"
#include "client/world/map/map_overview.h"
#include "tests/client/world/map_files.h"
#include "tests/support/test_app.h"

namespace Tessaril::Client {
namespace {

using testing::HasSubstr;

struct MapLoaderTest : testing::Test, Testing::MapFiles {
    // The index names the world as "x/w.world" but its text is stored as "w_world": the folder is
    // dropped and the dot becomes an underscore. "m" comes second, so the entry must be found by
    // id.
    void PlaceInWorld(std::string_view placements) {
        Texts["Maps/maps"] = R"([{"id": "other"}, {"id": "m", "world": "x/w.world", "name": "map.m"}])";
        Texts["Maps/w_world"] = R"({"maps": [)" + std::string(placements) + "]}";
    }

    /// A row of the grid: '#' a wall, 'T' blocked and tall, 'l' blocked but low, '.' free.
    static std::string Row(const MapData& map, int y, int z) {
        std::string row;
        for (Position at(0, y, z); at.X < map.Grid.Width(); ++at.X) {
            // The order matters: a tall tile is blocked too, so asking IsBlocked before
            // BlocksSight would show it as low.
            row += map.Grid.IsWall(at) ? '#' : map.Grid.BlocksSight(at) ? 'T' : map.Grid.IsBlocked(at) ? 'l' : '.';
        }
        return row;
    }
};

TEST_F(MapLoaderTest, RegionsShareOneGridWithWallsWhereThereIsNoGround) {
    // Pixels are rounded down to tiles: 208 / 32 = 6.5 puts "b" at column 6, and 63 / 32 puts "a"
    // at row 1.
    PlaceInWorld(R"({"fileName": "b.json", "x": 208, "y": 32}, {"fileName": "far/a.tmj", "x": 32, "y": 63})");
    // A tile layer opens its region's cells on its floor, even where a cell is 0. The object layer
    // on floor 3 makes the grid four floors high but opens nothing there.
    Texts["Maps/a"] = Region(2, 1, {Layer("1,1"), Layer("0,1", 1), Objects("", 3)});
    Texts["Maps/b"] = Region(2, 2, {Layer("1,1,1,1"), Layer("0,1,0,0", 2, R"("name": "collision",)")});

    const MapData map = Load();
    EXPECT_EQ(map.Bounds, (RectInt{1, 1, 7, 2}));
    EXPECT_EQ(map.NameKey, "map.m");
    EXPECT_EQ(map.Regions[0].Tilesets[0].Set, map.Regions[1].Tilesets[0].Set);
    ASSERT_EQ(map.Grid.Floors(), 4);
    EXPECT_EQ(Row(map, 0, 0), "########");
    EXPECT_EQ(Row(map, 2, 0), "######..");
    EXPECT_EQ(Row(map, 1, 0), "#..###..");
    EXPECT_EQ(Row(map, 1, 1), "#..#####");
    EXPECT_EQ(Row(map, 1, 2), "######.#");
    EXPECT_EQ(Row(map, 1, 3), "########");

    // The one tile drawn above the ground is the second cell of "a" on floor 1. The collision
    // layer on floor 2 is not drawn and covers nothing.
    EXPECT_TRUE(map.CoveredAbove[map.CoverIndex(2, 1)]);
    EXPECT_EQ(std::ranges::count(map.CoveredAbove, true), 1);
    EXPECT_TRUE(Load(1).CoveredAbove.empty());
}

TEST_F(MapLoaderTest, EachKindOfLayerMarksTheGridInItsOwnWay) {
    // The same seven cells go through a plain, a collision and a hidden layer. In a collision
    // layer any cell but 0 is a wall, even the unknown 99; in a hidden one the blocking tiles
    // become walls. 2147483651 is 3 with the top bit set, and -2147483645 has the same 32 bits.
    const struct {
        std::string Members;
        std::string Grid;
        bool Drawn;
    } cases[] = {
        {"", ".Tl.TT.", true},
        {R"("name": "Collision",)", "######.", false},
        {R"("visible": false,)", ".##.##.", false},
    };
    for (const auto& [members, grid, drawn] : cases) {
        // The fifth and sixth cells are a flipped wall, unsigned and signed.
        const MapData map = Load(Region(7, 1, {Layer("1,3,4,99,2147483651,-2147483645,0", 0, members)}));
        EXPECT_EQ(Row(map, 0, 0), grid) << members;
        EXPECT_EQ(!map.Regions[0].Visual.empty(), drawn) << members;
    }
}

TEST_F(MapLoaderTest, DrawnLayersAreSplitIntoGroundOverheadAndAnimated) {
    // The layer's own "z" is a string and does not count, so the group's 2 applies. The name
    // "OVERHEAD" matches in any case and lifts the whole layer, even plain grass.
    const std::string group = R"({"type": "group", "properties": [{"name": "z", "value": 2}], "layers": [
        {"type": "tilelayer", "name": "OVERHEAD", "properties": [{"name": "z", "value": "1"}], "data": [1, 0, 6, 0]}]})";
    const MapData map = Load(Region(4, 1, {Layer("1,5,6,99"), group}));

    const MapRegion& region = map.Regions[0];
    // Crown and water leave a 0 behind here because they move to the lists below, while the
    // unknown 99 stays.
    EXPECT_EQ(region.Visual, (LayersByFloor{{0, {{1, 0, 0, 99}}}}));
    EXPECT_EQ(region.Overhead, (LayersByFloor{{0, {{0, 5, 0, 0}}}, {2, {{1, 0, 0, 0}}}}));
    EXPECT_THAT(region.Animated, testing::ElementsAre(testing::FieldsAre(2, 0, 0, false, testing::_),
                                                      testing::FieldsAre(2, 0, 2, true, testing::_)));
}

TEST_F(MapLoaderTest, ObjectsAndAreasArePlacedOnTheMapsTiles) {
    PlaceInWorld(R"({"fileName": "a", "x": 320, "y": 640})");
    Texts["Areas/m"] = R"([{"id": "first", "label": [1, 2], "rects": [[0, 0, 2, 2]]},
                           {"id": "second", "label": [0, 0], "rects": [[9, 9, 1, 1], [1, 0, 2, 1]]}])";
    // The region starts at tile (10, 20), so the exit at pixel (40, 8) is on tile (11, 20). Values
    // of the wrong type or form are passed over: the radius "9" yields to 2, and "reddish" to the
    // default colour. The landmark at x = -1 must round down to tile 9, and "Fort" with a capital
    // is no fort.
    Texts["Maps/a"] = Region(4, 4, {Objects(R"(
        {"name": "exit", "x": 40, "y": 8},
        {"name": "exit", "x": 32, "y": 32, "width": 64, "height": 32, "properties": [{"name": "map", "value": "luar"}]},
        {"name": "glow", "x": 16, "y": 48, "properties": [{"name": "color", "value": "#ff000080"},
                                                          {"name": "radius", "value": "9"}, {"name": "radius", "value": 2}]},
        {"name": "glow", "x": 0, "y": 0, "properties": [{"name": "color", "value": "reddish"}]},
        {"name": "landmark", "x": -1, "y": 0, "properties": [{"name": "kind", "value": "Fort"}]},
        {"name": "landmark", "x": 0, "y": 0, "properties": [{"name": "kind", "value": "fort"}, {"name": "name", "value": "k"}]},
        {"name": "npc", "x": 64, "y": 0, "properties": [{"name": "id", "value": "smith"}]},
        {"name": "zone", "x": 0, "y": 0, "width": 65, "height": 32, "properties": [{"name": "type", "value": "safe"}]},
        {"name": "zone", "x": 32, "y": 0, "width": 32, "height": 1, "properties": [{"name": "type", "value": "pvp_free"}]},
        {"name": "zone", "x": 0, "y": 0, "width": 0, "height": 32},
        {"name": "unknown"})")});

    using testing::ElementsAre;
    using testing::FieldsAre;
    const MapData map = Load();
    EXPECT_THAT(map.Exits,
                ElementsAre(FieldsAre(0, RectInt{11, 20, 1, 1}, ""), FieldsAre(0, RectInt{11, 21, 2, 1}, "luar")));
    EXPECT_THAT(map.Glows, ElementsAre(FieldsAre(0, Vec2(10.5f, 21.5f), Color(1, 0, 0, 128 / 255.0f), 2),
                                       FieldsAre(0, Vec2(10, 20), Color(0.5f, 1, 0.9f), 1)));
    EXPECT_THAT(map.Markers, ElementsAre(FieldsAre(MapMarkerKind::Landmark, 0, Vec2Int{9, 20}, ""),
                                         FieldsAre(MapMarkerKind::Fort, 0, Vec2Int{10, 20}, "k"),
                                         FieldsAre(MapMarkerKind::Npc, 0, Vec2Int{12, 20}, "smith")));
    // A zone takes in the tiles it touches: 65 px reach one pixel into the third tile, and a
    // height of 1 px is enough for a row. On tile 11 the later zone wins, and the one of width 0
    // changes nothing.
    const std::vector zones{map.Grid.ZoneAt({10, 20}), map.Grid.ZoneAt({11, 20}), map.Grid.ZoneAt({12, 20}),
                            map.Grid.ZoneAt({13, 20})};
    EXPECT_THAT(zones, ElementsAre(ZoneType::Safe, ZoneType::PvpFree, ZoneType::Safe, ZoneType::Normal));
    // Both areas contain (1, 0), and the first in the list wins.
    EXPECT_EQ(map.AreaAt(1, 0), "first");
    EXPECT_EQ(map.AreaAt(2, 0), "second");
    EXPECT_EQ(map.AreaAt(3, 0), std::nullopt);
}

TEST_F(MapLoaderTest, MinimapBlendsShadesAndDarkensTheLoadedFloor) {
    const Image flat = BuildMinimap(Load(Region(5, 1,
                                                {Layer("1,0,4,0,0"), Layer("2,2,0,0,6"), Layer("5,5,5,5,5", 1),
                                                 Layer("0,0,0,1,0", 0, R"("name": "collision",)")})));
    EXPECT_EQ(flat.At(0, 0), (Color32{151, 93, 70, 255}));  // Half covering, the haze weighs 70 %.
    EXPECT_NEAR(flat.At(1, 0).R, HazeColor.R, 1);
    EXPECT_EQ(flat.At(1, 0).A, 255);
    // The fence blocks, so its 100 is darkened to 72.
    EXPECT_EQ(flat.At(2, 0), (Color32{72, 72, 72, 255}));
    // Neither the collision layer nor the crown on floor 1 gives this cell a colour.
    EXPECT_EQ(flat.At(3, 0), Color32{});
    EXPECT_EQ(flat.At(4, 0), (Color32{0, 0, 0, 255}));

    const Image shaded =
        BuildMinimap(Load(Region(1, 2, {Layer("5,5")}, R"("properties": [{"name": "shade_bottom", "value": 1}],)")));
    // The centres of the two rows lie a quarter and three quarters of the way down, so the shade
    // weighs 0.25 and 0.75: 200 drops to 150 and 50. Blue drops less, as the shade is a dark blue.
    // Y 0 is the bottom row.
    EXPECT_EQ(shaded.At(0, 1), (Color32{150, 150, 162, 255}));
    EXPECT_EQ(shaded.At(0, 0), (Color32{50, 50, 87, 255}));
}

TEST_F(MapLoaderTest, FaultyContentFailsWithAnErrorThatNamesIt) {
    const std::string tileset = Texts["Tilesets/t"];
    const auto tilesetWith = [&](std::string_view from, std::string_view to) {
        return Text::Replace(tileset, from, to);
    };
    // Several values sit just past a limit: 4294967296 is 2^32, one more than 32 bits hold, and
    // floor 2147483647 is the largest int, so counting floors from 0 would overflow.
    const struct {
        std::string Path;
        std::string Content;
        std::string Message;
    } cases[] = {
        {"Maps/maps", R"([{"id": "m", "world": "x/w.world"}])", "Mundo 'x/w.world' não está em Resources."},
        {"Maps/maps", R"([{"id": "m", "file": "x/gone.json"}])", "Mapa 'gone' não está em Resources."},
        {"Maps/m", Region(2, 2, {Layer("1,1,1")}), "Mapa 'm': a camada"},
        {"Maps/m", Region(1, 1, {Layer("4294967296")}), "'data'"},
        {"Maps/m", Region(-1, -1, {Layer("1")}), "Mapa 'm' não pode ter"},
        {"Maps/m", Region(8000, 8001, {}), "Mapa 'm' é grande demais"},
        {"Maps/m", Region(1, 1, {Objects("", 2147483647)}), "Mapa 'm' é grande demais"},
        {"Maps/m", Region(1, 1, {Layer("3", -1)}), "(p)"},
        {"Maps/m", Region(0, 0, {}), "Tamanho de mapa inválido."},
        {"Areas/m", R"([{"id": "a", "label": [1], "rects": []}])", "'label'"},
        {"Tilesets/t", tilesetWith("t.png", "u.png"), "Imagem do tileset 't' não encontrada."},
        {"Tilesets/t", tilesetWith("32", "16"), "Tileset precisa ter tiles de 32px."},
        {"Tilesets/t", tilesetWith(R"("columns": 4)", R"("columns": 0)"), "Tileset 't'"},
        {"Tilesets/t", tilesetWith(R"("columns": 4,)", ""), "O membro 'columns' deveria ser informado."},
        {"Maps/m", Text::Replace(Region(1, 1, {Layer("6")}), "../sets/t.tsj", "gone"), "O JSON deveria ser informado."},
        {"Tilesets/t", tilesetWith(R"("columns": 4)", R"("columns": 8)"), "tile 5 fica fora da imagem do tileset 't'"},
        {"Tilesets/t", tilesetWith(R"("tiles": [)", R"("tiles": [{"id": 90, "animation": [{"tileid": "6"}]},)"),
         "'tileid'"},
    };
    for (const auto& [path, content, message] : cases) {
        Testing::MapFiles files;
        // Water makes the loader cut tile 5. With eight columns that tile would start at x = 160,
        // outside the 128 px picture. The case's own text is stored afterwards, so it may replace
        // this region.
        files.Texts["Maps/m"] = Region(1, 1, {Layer("6")});
        files.Texts[path] = content;
        EXPECT_THAT([&] { files.Load(); }, testing::ThrowsMessage<std::exception>(HasSubstr(message)));
    }

    Texts["Tilesets/t"] = tilesetWith(R"("tilecount": 8)", R"("tilecount": 2000000000)");
    EXPECT_NO_THROW(Load(Region(1, 1, {Layer("1")}))) << "only the tiles in use must be in the picture";
}

TEST_F(MapLoaderTest, ATileOutsideItsPictureFailsOnlyTheMinimapOfItsFloor) {
    // Tile 8 lies below the picture, and so does the second frame of the water.
    Texts["Tilesets/t"] = Text::Replace(Text::Replace(Texts["Tilesets/t"], R"("tilecount": 8)", R"("tilecount": 9)"),
                                        R"({"tileid": 6,)", R"({"tileid": 8,)");
    // With four columns, tile 8 starts at y = 64, just past the picture's 64 px.
    Texts["Tilesets/t"] = Text::Replace(Texts["Tilesets/t"], R"("tiles": [)",
                                        R"("tiles": [{"id": 8, "properties": [{"name": "blocks", "value": true}]},)");
    const MapData ground = Load(Region(2, 1, {Layer("6,1"), Layer("9,9", 1), Layer("9,0", 2, R"("visible": false,)")}));
    // The grid needs the tile's properties and not its picture, so floor 1 is still marked while
    // floor 0 is loaded.
    EXPECT_EQ(Row(ground, 0, 1), "TT");
    EXPECT_EQ(Row(ground, 0, 2), "#.");
    // The region from the load above is still in Texts; now floor 1 is the one drawn, and its tile
    // 8 has to be cut.
    EXPECT_THAT([&] { Load(1); }, testing::ThrowsMessage<ArgumentOutOfRangeError>(HasSubstr("tile 8")));
}

}  // namespace
}  // namespace Tessaril::Client
