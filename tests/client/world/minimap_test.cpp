/*
 * Checks the fog over unexplored ground and the two drawings of the map, the corner panel and the
 * world map. FogOfWarTest works on the fog alone: Tick uncovers cells around a tile, and what
 * Preferences holds under a key is read back when a fog is built for it. MinimapTest draws both
 * maps in its interface callback and then looks at the texts and pixels, so a test that sets
 * BigOpen or Fog by hand runs a frame before it looks.
 */
#include <gmock/gmock.h>

#include "client/content/content_store.h"
#include "client/content/l10n.h"
#include "client/kit/ui_skin.h"
#include "client/world/map/map_view.h"
#include "client/world/minimap/fog_of_war.h"
#include "client/world/minimap/map_canvas.h"
#include "client/world/minimap/minimap_art.h"
#include "client/world/minimap/minimap_hud.h"
#include "client/world/minimap/place_names.h"
#include "platform/app/screen.h"
#include "platform/storage/preferences.h"
#include "tests/client/world/test_world.h"

namespace Tessaril::Client {
namespace {

struct FogOfWarTest : testing::Test {
    /// '#' for each explored cell of a row of tiles.
    static std::string Row(const FogOfWar& fog, int firstX, int y) {
        std::string row;
        for (int x = 0; x < fog.GridTiles().X; x += FogOfWar::CellTiles)
            row += fog.IsExplored(firstX + x, y) ? '#' : '.';
        return row;
    }

    Testing::TestApp App;
};

TEST_F(FogOfWarTest, RevealsACircleAndKeepsItsTextureInStep) {
    // 15 tiles need 8 cells of 2, so the grid is 16 tiles wide, one more than the bounds. The
    // texture counts its rows from the bottom, which makes (0, 7) the cell of tile (10, 20).
    FogOfWar fog("fog", {10, 20, 15, 15});
    EXPECT_EQ(fog.Texture().Pixels().At(0, 7).A, 250);
    fog.Tick({10, 20});
    EXPECT_EQ(Row(fog, 10, 20), "######..");
    EXPECT_EQ(Row(fog, 10, 30), "##......");
    EXPECT_FALSE(fog.IsExplored(9, 20));
    EXPECT_EQ(fog.Texture().Pixels().At(0, 7).A, 0);
    EXPECT_EQ(fog.Texture().Pixels().At(0, 0).A, 250);
    // Measured on the 16-tile grid: across, (14 - 10) / 16 = 0.25 and 8 / 16 = 0.5. Downwards the
    // rect ends at 4 / 16, which is 0.75 from the bottom.
    EXPECT_EQ(fog.Uv(14, 20, 22, 24), Rect(0.25f, 0.75f, 0.5f, 0.25f));

    // Of the 8 cells in the first rect 6 are explored. The second rect lies outside the map and
    // must not count, or the fraction would drop.
    EXPECT_EQ(fog.ExploredFraction(std::vector<RectInt>{{10, 20, 16, 2}, {0, 0, 5, 5}}), 0.75f);
    EXPECT_EQ(fog.ExploredFraction({}), 0);
    EXPECT_FALSE(fog.AnyExplored({22, 20, 2'000'000'000, 9}));
}

TEST_F(FogOfWarTest, SavesAtMostEveryFifteenSecondsAndSurvivesARestart) {
    const auto open = [] {
        const MapView map({.MapId = "Isle", .Bounds = {10, 20, 5, 3}});
        return FogOfWar::For("", " Old Ana ", map);
    };
    FogOfWar fog = open();
    App.Jump(14);
    fog.Tick({10, 20});
    EXPECT_FALSE(Preferences::Has("fog._.old_ana.Isle"));
    App.Jump(2);
    fog.Tick({10, 20});
    // The corner of the bounds comes first, then the size in cells: 5 x 3 tiles take 3 x 2. In the
    // key the name is trimmed, in lower case and joined by an underscore, while the map id keeps
    // its case.
    EXPECT_EQ(Preferences::GetString("fog._.old_ana.Isle"), "10,20,3,2:Pw==");

    App.Restart();
    // Tile (15, 23) is one past the bounds, but shares its cell with (14, 22).
    EXPECT_TRUE(open().IsExplored(15, 23));
}

TEST_F(FogOfWarTest, StoredCellsMoveIntoNewBoundsAndGarbageIsIgnored) {
    // The fog below starts at tile 2 and has 3 x 2 cells. An entry that began at tile 0 lies one
    // cell further left, so its second column becomes the first. A huge height still yields the
    // rows that fit, and an entry that cannot be read or placed leaves the fog unexplored.
    const std::pair<std::string, std::string> cases[] = {
        {"2,0,3,2:IQ==", "#.. ..#"},
        {"0,0,3,2:Aw==", "#.. ..."},
        {"2,0,3,2000000000:/w==", "### ###"},
        {"2,0,0,2:/w==", "... ..."},
        {"2,0,3:/w==", "... ..."},
        {"2,0,3,2:not base64", "... ..."},
        {"2,0,3,2", "... ..."},
        {"2147483647,0,3,2:/w==", "... ..."},
    };
    for (const auto& [stored, cells] : cases) {
        Preferences::SetString("fog", stored);
        const FogOfWar fog("fog", {2, 0, 6, 4});
        EXPECT_EQ(Row(fog, 2, 0) + " " + Row(fog, 2, 2), cells) << stored;
    }
}

struct MinimapTest : testing::Test {
    static constexpr Rect Panel{1070, 70, MinimapHud::PanelWidth, MinimapHud::PanelHeight};

    MinimapTest() {
        L10n::Load();
        App.OnInterface([this] {
            // Before Enter there is no view for *World to give, so nothing may be drawn until
            // then.
            if (!InWorld) return;
            Minimap.DrawCorner(Panel, *World, [](Rect rect) { return rect; });
            Minimap.DrawBig(Screen::Width(), Screen::Height(), *World, UiSkin::Button(19));
        });
    }

    void Enter(Position tile) {
        World.Enter(tile);
        InWorld = true;
        App.Frame();
    }

    /// The title as the world map letters it.
    bool ShowsTitle(std::string_view areaId) const {
        std::string title;
        MinimapArt::SpaceLetters(title, PlaceNames::OfArea(areaId), Gui::HasFont("Fonts/MapTitle"));
        return App.Shows(title);
    }

    Testing::TestApp App;
    Testing::TestWorld World;
    MinimapHud Minimap;
    bool InWorld = false;
};

TEST_F(MinimapTest, AFittedLabelShrinksThenLosesItsEndButNeverItsFirstCharacter) {
    const Gui::Style style = UiSkin::Label(15, UiSkin::Gold, Gui::Anchor::MiddleCenter, true);
    const auto width = [&](std::string_view text, int size) { return Gui::MeasureWidth(text, style.WithSize(size)); };
    // The room is given as the width of a text at a size: the full 13 first, then the least size
    // 9. After that the end makes way for an ellipsis, and a blank before the ellipsis is dropped
    // too. The last case has room for nothing, yet keeps its whole first character, which is more
    // than one byte long.
    const struct {
        std::string Text;
        float Width;
        std::string Shown;
    } cases[] = {
        {"Moonhaven", width("Moonhaven", 13), "Moonhaven"},
        {"Moonhaven", width("Moonhaven", 9), "Moonhaven"},
        {"Moonhaven", width("Moon…", 9), "Moon…"},
        {"Moon haven", width("Moon …", 9), "Moon…"},
        {"Çé", 1, "Ç…"},
    };
    std::string_view drawn;
    Rect rect;
    App.OnInterface([&] { MinimapArt::FitLabel(rect, drawn, style, 13, 9, Colors::White); });
    for (const auto& [text, room, shown] : cases) {
        drawn = text;
        rect = {10, 10, room, 20};
        App.Frame();
        ASSERT_EQ(App.Texts().size(), 1U);
        EXPECT_EQ(App.Texts()[0].Text, shown) << text << " in " << room;
        EXPECT_EQ(App.Texts()[0].CutOff, room == 1) << text << " in " << room;
    }
}

TEST_F(MinimapTest, CornerFollowsThePlayerWithinTheMap) {
    // The view is 40 tiles wide. 103 - 20 = 83 is held at the map's edge, 100, and 190 - 20 = 170
    // at 200 - 40 = 160.
    EXPECT_EQ(Minimap.CornerView({100, 100, 100, 100}, {103, 190}), (RectInt{100, 160, 40, 40}));
    Preferences::SetInt("ui.minimap.zoom", -3);
    // The stored -3 is held to the closest zoom, 24 tiles. A map of 20 columns is narrower than
    // that and is centred: 100 - (24 - 20) / 2 = 98.
    EXPECT_EQ(MinimapHud().CornerView({100, 100, 20, 100}, {103, 150}), (RectInt{98, 138, 24, 24}));
}

TEST_F(MinimapTest, ButtonsZoomAndATapOpensTheWorldMap) {
    Enter(Testing::TownSquare);
    EXPECT_TRUE(App.Shows(L10n::T("area.moonhaven")));
    EXPECT_TRUE(App.Shows("70, 103"));
    // A further press at either end changes nothing. The stored zoom counts from 0, so ×3 is saved
    // as 2.
    for (const auto& [button, shown] : {std::pair("+", "×1"), {"+", "×1"}, {"−", "×2"}, {"−", "×3"}, {"−", "×3"}}) {
        App.TapText(button);
        EXPECT_TRUE(App.Shows(shown)) << button;
    }
    EXPECT_EQ(Preferences::GetInt("ui.minimap.zoom"), 2);

    App.Tap(Panel.Center());
    EXPECT_TRUE(App.Shows("410, 547"));
    EXPECT_TRUE(App.Shows(L10n::T("ui.map.legend_quest_talk")));
    for (const Gui::DrawnText& text : App.Texts()) EXPECT_FALSE(text.CutOff) << text.Text;

    App.Resize(700, 720);
    EXPECT_TRUE(App.Shows(L10n::T("ui.map.legend_fort")));
    EXPECT_FALSE(App.Shows(L10n::T("ui.map.legend_quest_talk")));
    App.TapText(L10n::T("ui.inventory.close"));
    EXPECT_FALSE(Minimap.BigOpen);
}

TEST_F(MinimapTest, PositionsAndTheWorldMapsTitleArePlainText) {
    // An outline is nearly black, and nothing else within these texts is.
    const auto outlined = [&](std::string_view text) {
        // value() throws if the text is not drawn, so a missing text cannot pass for one without
        // an outline.
        const Rect bounds = App.FindText(text).value().Bounds;
        for (int y = FloorToInt(bounds.Y); y < bounds.Bottom(); ++y) {
            for (int x = FloorToInt(bounds.X); x < bounds.Right(); ++x) {
                if (const Color32 pixel = App.Pixel(x, y); std::max({pixel.R, pixel.G, pixel.B}) < 12) return true;
            }
        }
        return false;
    };
    Enter(Testing::TownSquare);
    EXPECT_FALSE(outlined("70, 103"));
    EXPECT_TRUE(outlined(L10n::T("area.moonhaven")));

    Minimap.BigOpen = true;
    App.Frame();
    EXPECT_FALSE(outlined(L10n::T(World->Map().Data().NameKey)));
    EXPECT_FALSE(outlined("410, 547"));
    EXPECT_TRUE(outlined(L10n::T("ui.map.legend_fort")));
}

TEST_F(MinimapTest, AreaTitlesShowOnceTheirAreaIsKnown) {
    Enter(Testing::TownSquare);
    FogOfWar fog = FogOfWar::For("", "", World->Map());
    Minimap.Fog = &fog;
    Minimap.BigOpen = true;
    fog.Tick({645, 572});  // The lake's label.
    fog.Tick({572, 552});  // Much of the stone circle, but not its label.
    fog.Tick(Testing::TownSquare);
    App.Frame();
    EXPECT_TRUE(ShowsTitle("mirror_lake"));
    EXPECT_TRUE(ShowsTitle("stone_circle"));
    EXPECT_FALSE(ShowsTitle("moonhaven"));

    std::string spaced;
    MinimapArt::SpaceLetters(spaced, "aç d", false);
    EXPECT_EQ(spaced, "A\u2009Ç\u2009 \u2009D");
}

TEST_F(MinimapTest, WithoutAreasTheRegionsThatHaveANameAreLabelled) {
    ContentStore::Store("Areas/lunaris.json", AsBytes("[]"), "");
    ContentStore::Store("Locales/en/zz.json", AsBytes(R"({"region.lunaris_town": "Old Town"})"), "");
    // The constructor has loaded the texts already; this second load picks up the locale stored
    // above.
    L10n::Load();
    Enter(Testing::TownSquare);
    Minimap.BigOpen = true;
    App.Frame();
    EXPECT_EQ(std::ranges::count(App.Texts(), "Old Town", &Gui::DrawnText::Text), 2) << "in the corner and on the map";
    EXPECT_FALSE(App.Shows("region."));
}

TEST_F(MinimapTest, AMapWithoutAPictureShowsNothing) {
    World.EnterSketch({"@"});
    InWorld = true;
    Minimap.BigOpen = true;
    App.Frame();
    EXPECT_THAT(App.Texts(), testing::IsEmpty());
    EXPECT_FALSE(Minimap.BigOpen);
}

TEST_F(MinimapTest, QuestIconsMarkWhomToSeeNext) {
    const auto talk = [](const char* npc, int progress = 0) {
        return QuestStepView{QuestStepType::Talk, npc, 1, progress};
    };
    const std::vector steps{talk("a", 1), talk("b"), talk("c"), talk("d")};
    const QuestView ordered{.Steps = steps};
    // Icons has one character each for a, b, c and d: t for a step, R for a quest to hand in.
    // Steps in order mark just the first open one; in any order, the first two of b, c and d. A
    // ready quest wins over a step at the same person, falls back to its giver without a TurnIn,
    // and loses its icon once completed.
    const struct {
        std::vector<QuestView> Quests;
        std::string Icons;
    } cases[] = {
        {{ordered}, ".t.."},
        {{{.Steps = steps, .AnyOrder = true}}, ".tt."},
        {{{.Steps = {talk("a", 1), talk("d")}, .AnyOrder = true}}, "...t"},
        {{ordered, {.Ready = true, .Giver = "a", .TurnIn = "b"}, ordered}, ".R.."},
        {{{.Ready = true, .Giver = "a"}, {.Ready = true, .Completed = true, .Giver = "c"}}, "R..."},
    };
    for (const auto& [quests, expected] : cases) {
        std::string icons;
        for (const char* npc : {"a", "b", "c", "d"}) {
            const Texture* icon = QuestIcon(quests, npc);
            icons += !icon ? '.' : *icon == UiSkin::IconQuestReady() ? 'R' : 't';
        }
        EXPECT_EQ(icons, expected);
    }
}

}  // namespace
}  // namespace Tessaril::Client
