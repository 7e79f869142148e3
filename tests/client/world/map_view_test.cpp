/*
 * Checks how a tile map becomes pixels and scene objects: composed images, chunks around the
 * camera, floors and roofs, animated tiles, and the glows and particles above them. Small maps are
 * written as text, loaded through the helpers of MapFiles, and either composed straight into an
 * image or shown by a MapView. Moving the camera does nothing by itself, so LookAt is followed by
 * a frame before the scene is examined by object name, sorting order or pixel.
 */
#include "client/world/map/map_view.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/text.h"
#include "client/world/entities/entity_view.h"
#include "client/world/map/ambient_fx.h"
#include "client/world/map/chunk_composer.h"
#include "tests/client/world/map_files.h"
#include "tests/support/test_app.h"

namespace Tessaril::Client {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct MapViewTest : testing::Test, Testing::MapFiles {
    static Image ComposeGround(const MapData& map, Composition composition = {}) {
        composition.LayersOf = [](const MapRegion& region) {
            LayerList list;
            for (const TileLayer& layer : LayersOf(region.Visual, 0)) list.push_back(&layer);
            return list;
        };
        return Compose(map.Regions, map.Bounds, composition);
    }

    static MapView& Show(MapData map) { return Scene::Create("map").Add<MapView>(std::move(map)); }

    void LookAt(int x, int y) { Eye.Object().LocalPosition = MapView::TileToWorld({x, y}); }

    static std::vector<std::string> ChunksOf(const MapView& view) {
        std::vector<std::string> names;
        for (const auto& chunk : view.Object().Children()) names.push_back(chunk->Name);
        return names;
    }

    /// The name and sorting order of each sprite that is shown.
    static std::vector<std::pair<std::string, int>> Shown() {
        std::vector<std::pair<std::string, int>> shown;
        Scene::ForEach<SpriteRenderer>([&](const SpriteRenderer& renderer) {
            if (renderer.Enabled) shown.emplace_back(renderer.Object().Name, renderer.SortingOrder);
        });
        return shown;
    }

    static int CountObjects(std::string_view name = {}) {
        int count = 0;
        Scene::ForEachObject([&](const SceneObject& object) { count += name.empty() || object.Name == name; });
        return count;
    }

    Testing::TestApp App;
    Camera& Eye = Scene::Create("camera").Add<Camera>();
};

// Tiles are 32 pixels wide, so x = 63 ends column 1 and x = 64 starts column 2. Column 0 has a
// tile in the upper layer only and keeps its alpha of 128; over the lower tile of column 1 the
// blend comes out opaque.
TEST_F(MapViewTest, ComposingBlendsTintsAndDimsToTheExactValue) {
    MapData map = Load(Region(5, 1, {Layer("0,1,2,4,99"), Layer("2,2,3,7,0")}));
    const Image plain = ComposeGround(map);
    EXPECT_EQ(plain.At(0, 0), (Color32{100, 50, 25, 128}));
    EXPECT_EQ(plain.At(63, 31), (Color32{120, 90, 84, 255}));
    EXPECT_EQ(plain.At(64, 0), WallColor);
    EXPECT_EQ(plain.At(96, 0), FenceColor);
    EXPECT_EQ(ComposeGround(map, {.Dim = 0.5f}).At(64, 0), (Color32{100, 50, 1, 255}));

    // Pixel 95 ends column 2 and pixel 96 starts column 3, so the two checks pin the edge of the
    // tinted zone. Column 4 holds only the unknown tile 99, and a tint must not colour what is
    // empty.
    map.Grid.SetZone(0, 3, 0, 4, 0, ZoneType::Safe);
    const Image tinted = ComposeGround(map, {.TintGrid = &map.Grid});
    EXPECT_EQ(tinted.At(95, 0), WallColor);
    EXPECT_EQ(tinted.At(96, 0), (Color32{104, 122, 134, 255}));
    EXPECT_EQ(tinted.At(128, 0), Color32{});

    EXPECT_TRUE(ComposeGround(Load(Region(1, 1, {Layer("99")}))).Empty());
}

// Image rows count up from the south edge, so 63 is the unshaded top row of the two tiles. From
// row 47 to row 31 red falls by 25 but blue only by 19: the shade pulls towards a dark blue, not
// black.
TEST_F(MapViewTest, ShadeDeepensPixelRowByPixelRowTowardsTheSouth) {
    const Image image =
        ComposeGround(Load(Region(1, 2, {Layer("4,4")}, R"("properties": [{"name": "shade_bottom", "value": 1}],)")));
    EXPECT_EQ(image.At(0, 63), FenceColor);
    EXPECT_EQ(image.At(0, 47), (Color32{75, 75, 81, 255}));
    EXPECT_EQ(image.At(0, 31), (Color32{50, 50, 62, 255}));
}

TEST_F(MapViewTest, VisibleChunksComeAtOnceTheMarginOneByOneAndFarOnesGo) {
    Texts["Maps/maps"] = R"([{"id": "m", "world": "w"}])";
    Texts["Maps/w_world"] = R"({"maps": [{"fileName": "m", "x": 1024, "y": 0}]})";
    // The world file puts the map at 1024 / 32 = column 32, so it spans columns 32 to 167 and
    // chunk 0,0 has nothing to draw. Of its 33 rows, the last one falls into the second row of
    // chunks.
    const MapView& view = Show(Load(Region(136, 33, {Layer(Repeated(Grass, 136 * 33))})));

    LookAt(32, 10);
    App.Frame();
    EXPECT_THAT(ChunksOf(view), ElementsAre("bloco 0,0 (vazio)", "bloco 1,0", "bloco 2,0"));
    App.Frame();
    // The empty chunk 0,1 does not use up the frame's turn, so 1,1 arrives in the same frame.
    EXPECT_THAT(ChunksOf(view),
                ElementsAre("bloco 0,0 (vazio)", "bloco 1,0", "bloco 2,0", "bloco 0,1 (vazio)", "bloco 1,1"));

    LookAt(160, 10);
    App.Frame();
    EXPECT_THAT(ChunksOf(view), ElementsAre("bloco 2,0", "bloco 4,0", "bloco 5,0", "bloco 3,0"));
    // Chunks are 32 tiles wide. Chunk 5 starts at column 160 and the map ends with 167, which
    // leaves 8 columns of 32 pixels.
    EXPECT_EQ(Scene::Find("bloco 5,0")->FindChild("andar atual")->Get<SpriteRenderer>()->Sprite.Area.Width, 8 * 32);
}

TEST_F(MapViewTest, FloorsAreLayeredAndRoofsHideOverThePlayer) {
    MapView& view = Show(Load(Region(2, 2, {Layer("1,1,1,6"), Layer("6,1,5,0", 1), Layer("0,3,0,6", 2)}), 1));
    const auto underRoof = ElementsAre(Pair("andar atual", -100), Pair("objetos altos, linha 1", 15),
                                       Pair("andar de baixo", -110), Pair("animada", -99));

    view.UpdateRoofs({1, 1, 1});
    App.Frame();
    EXPECT_THAT(Shown(), underRoof) << "a chunk that is built under a roof starts without it";
    // This tile is off the map, with no roof over it, yet the roofs stay as they were.
    view.UpdateRoofs({-1, 0, 1});
    EXPECT_THAT(Shown(), underRoof);

    view.UpdateRoofs({0, 0, 1});
    EXPECT_THAT(Shown(), testing::IsSupersetOf({Pair("andares de cima", 30000), Pair("animada", 30001)}));
    // WorldToScreen counts y from the bottom and App.Pixel from the top, hence the flip.
    const auto colorOf = [&](int x, int y) {
        const Vec2 point = Eye.WorldToScreen(MapView::TileToWorld({x, y}));
        return App.Pixel(RoundToInt(point.X), App.Options.Height - RoundToInt(point.Y));
    };
    App.Frame();
    EXPECT_EQ(colorOf(1, 0), WallColor);
    EXPECT_EQ(colorOf(0, 1), CrownColor);

    view.UpdateRoofs({1, 0, 1});
    App.Frame();
    EXPECT_EQ(colorOf(1, 0), GrassColor);
}

TEST_F(MapViewTest, AnimatedTilesFollowTheGameClock) {
    const MapView& view = Show(Load(Region(1, 1, {Layer("6")})));
    const Tileset& tileset = *view.Data().Regions[0].Tilesets[0].Set;
    // The frames last 100, 200 and 300 ms, so a lap takes 600 ms. Both sides of each change are
    // checked, and 600 is the first frame again.
    for (const auto& [time, frame] : {std::pair(0, 5), {99, 5}, {100, 6}, {299, 6}, {300, 0}, {599, 0}, {600, 5}}) {
        EXPECT_EQ(tileset[5].Animation.FrameAt(time), frame) << time;
    }

    // 800 ms is 200 ms into the second lap, which shows tile 6, in the third column of the
    // picture's lower row.
    App.Advance(0.8);
    EXPECT_EQ(Scene::Find("animada")->Get<SpriteRenderer>()->Sprite.Area, Rect(64, 0, 32, 32));
}

TEST_F(MapViewTest, TilesOutsideTheirPictureAreDrawnAsNothing) {
    // Tile 8 lies below the picture; the water's second frame is tile 8 and its third one tile 99.
    Texts["Tilesets/t"] = Text::Replace(Text::Replace(Texts["Tilesets/t"], R"("tilecount": 8)", R"("tilecount": 9)"),
                                        R"({"tileid": 6,)", R"({"tileid": 8,)");
    Texts["Tilesets/t"] = Text::Replace(Texts["Tilesets/t"], R"({"tileid": 0,)", R"({"tileid": 99,)");
    Show(Load(Region(2, 1, {Layer("6,1"), Layer("9,9", 1)})));
    const auto shown = [] { return Scene::Find("animada")->Get<SpriteRenderer>()->Sprite; };

    App.Frame();
    EXPECT_EQ(shown().Area, Rect(32, 0, 32, 32));
    // These land shortly after 0.15 s and 0.35 s, in the second and the third frame of the lap.
    // The 0.3 s that follow pass the end of the lap at 0.6 s and return to tile 5.
    for (const double time : {0.15, 0.2}) {
        App.Advance(time);
        EXPECT_FALSE(shown()) << time;
    }
    App.Advance(0.3);
    EXPECT_EQ(shown().Area, Rect(32, 0, 32, 32));
}

TEST_F(MapViewTest, AFailedLoadLeavesNothingInTheScene) {
    EXPECT_THROW(MapView::Load("nowhere"), IoError);
    // The one object is the fixture's own camera.
    EXPECT_EQ(CountObjects(), 1);
}

TEST_F(MapViewTest, CrossingLunarisAndReenteringItLeaksNothing) {
    const auto census = [] { return std::pair(Texture::LiveCount(), CountObjects()); };
    const auto enter = [&]() -> MapView& {
        MapView& view = MapView::Load("lunaris");
        LookAt(view.Bounds().X, view.Bounds().Y + 140);
        App.Frame();
        return view;
    };

    MapView* view = &enter();
    const auto entered = census();
    const auto cross = [&] {
        const RectInt bounds = view->Bounds();
        // The camera goes to the right edge and back: walked = 0 gives bounds.X, walked = Width
        // gives Right(), and 2 * Width gives bounds.X again.
        for (int walked = 0; walked <= 2 * bounds.Width; walked += 2) {
            LookAt(bounds.Right() - std::abs(bounds.Width - walked), bounds.Y + 140);
            App.Frame();
        }
        return census();
    };
    const auto crossed = cross();
    EXPECT_EQ(cross(), crossed);

    for (int visit = 0; visit < 50; ++visit) {
        view->Object().Destroy();
        view = &enter();
    }
    EXPECT_EQ(census(), entered);
}

TEST_F(MapViewTest, MoonlightFillsTheViewAndFollowsTheMonsters) {
    MapData map{.Glows = {{.Floor = 1}, {.Center = {2, 3.5f}, .Color = Colors::White, .Radius = 2}}};
    Scene::Create("plain").Add<AmbientFx>().Init(map);
    EntityView& wolf = EntityView::Create({.Id = 1, .Kind = EntityKind::Monster}, false, Scene::Create("entities"));
    EntityView& rat = EntityView::Create({.Id = 2, .Kind = EntityKind::Monster}, false, Scene::Create("entities"));
    EntityView::Create({.Id = 3, .Kind = EntityKind::Npc}, false, Scene::Create("entities"));
    App.Frame();
    // The glow on floor 1 gets no object. The other has a radius of 2, so its scale of 4.4 is the
    // diameter and a tenth more. Its y changes sign because tile rows run down while world y runs
    // up.
    ASSERT_EQ(CountObjects("brilho"), 1);
    EXPECT_EQ(Scene::Find("brilho")->Position(), Vec3(2, -3.5f, 0));
    EXPECT_FLOAT_EQ(Scene::Find("brilho")->LocalScale, 4.4f);
    EXPECT_EQ(CountObjects("aura") + CountObjects("vagalume"), 0);

    map.Ambient = "luar";
    map.Glows.clear();
    SceneObject& luar = Scene::Create("luar");
    luar.Add<AmbientFx>().Init(map);
    wolf.Tile.Y = 4;
    App.Advance(1.2);
    EXPECT_EQ(CountObjects("aura"), 2);
    EXPECT_EQ(wolf.Object().FindChild("aura")->Get<SpriteRenderer>()->SortingOrder, 17);

    rat.Object().Destroy();
    LookAt(500, 500);
    App.Frame(2);
    ASSERT_EQ(luar.Children().size(), 100U);
    for (const auto& particle : luar.Children()) {
        EXPECT_LT(Distance(particle->Position().XY(), Eye.Object().Position().XY()), 12) << particle->Name;
    }

    // Auras are children of the monsters, so they do not go with the effect's own object; the
    // effect has to remove them when it ends.
    luar.Destroy();
    App.Frame(2);
    EXPECT_EQ(CountObjects("aura"), 0);
}

}  // namespace
}  // namespace Tessaril::Client
