/*
 * Checks how views of entities, corpses, effects and projectiles pick and place their sprites. The
 * pictures are blank, so a test tells a frame by its cut rectangle, turned back into a row and a
 * column. A typical test ships JSON and a PNG, whose sizes may disagree on purpose, creates a view
 * in the scene, moves the clock by hand and reads the renderers. Files shipped after a view exists
 * reach it through a content reload.
 */
#include <gtest/gtest.h>

#include "client/world/entities/corpse_view.h"
#include "client/world/entities/effect_view.h"
#include "client/world/entities/entity_view.h"
#include "platform/graphics/image_codec.h"
#include "tests/client/content/content_fixture.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;
using enum Direction;

constexpr std::string_view EightRows = R"("rows": [0, 1, 2, 3, 4, 5, 6, 7])";

/// Blank sheets: which frame shows is told by where it was cut.
class Sheets : public ContentFixture {
protected:
    Sheets() { ShipSheet("hero", 32, 40); }

    void ShipFiles(const std::string& path, std::string_view json, int width, int height) {
        Ship(path + ".json", json);
        Ship(path + ".png", AsText(EncodePng(Image(width, height))));
    }

    // The picture gets four columns and the given number of rows, whatever the JSON claims: 8 by 8
    // with three rows makes 32 by 24. The default member is filler, as the template puts a comma
    // before it.
    void ShipSheet(const std::string& id, int width, int height, std::string_view members = R"("x": 0)", int rows = 4) {
        ShipFiles("Sprites/" + id,
                  Text::Fill(R"({"frameWidth": {0}, "frameHeight": {1}, {2}})", width, height, members), 4 * width,
                  rows * height);
    }

    // The picture is 64 px wide for any frame count, so it has room for eight frames of 8 px.
    EffectPtr ShipEffect(const std::string& id, int frames, int durationMs = 700) {
        const auto json = R"({"frameWidth": 8, "frameHeight": 8, "frames": {0}, "durationMs": {1}, "rotate": true})";
        ShipFiles("Effects/" + id, Text::Fill(json, frames, durationMs), 64, 8);
        return EffectCatalog::Get(id);
    }

    EntityView& Spawn(std::string sprite, std::string mount = {}) {
        return EntityView::Create(
            {.Position = {0, 5}, .Direction = South, .Sprite = std::move(sprite), .Mount = std::move(mount)}, true,
            Root);
    }

    static SpriteRenderer& Layer(const Component& view, std::string_view name = "corpo") {
        return *Handle(view.Object().FindChild(name))->Get<SpriteRenderer>();
    }

    static int ColumnOf(const Sprite& frame) { return RoundToInt(frame.Area.X / frame.Area.Width); }
    // Areas are measured from the picture's bottom but rows from its top: the last row of "hero"
    // has Y 0, and (160 - 0) / 40 - 1 gives 3.
    static int RowOf(const Sprite& frame) {
        return RoundToInt((frame.Source.Height() - frame.Area.Y) / frame.Area.Height) - 1;
    }

    SceneObject& Root = Scene::Create("World");
};

TEST_F(Sheets, DiagonalsNeedEightRowsInBothTheTextAndThePicture) {
    ShipSheet("eight", 8, 8, EightRows, 8);
    // The text lists eight rows but the picture holds four, so diagonals fall back to rows 2 and
    // 1, which the second and fourth directions use.
    ShipSheet("short", 8, 8, EightRows, 4);
    for (const auto& [id, expected] :
         {std::pair{"eight", std::vector{3, 2, 0, 1, 7, 5, 4, 6}}, {"short", {3, 2, 0, 1, 2, 2, 1, 1}}}) {
        EntityView& entity = Spawn(id);
        std::vector<int> rows;
        for (const Direction direction : AllDirections) {
            entity.Face(direction);
            rows.push_back(RowOf(Layer(entity).Sprite));
        }
        EXPECT_EQ(rows, expected);
    }
}

TEST_F(Sheets, PortraitsAreClampedAndAFemaleIdFallsBackQuietly) {
    EXPECT_EQ(EntityView::Frame("hero_f", 9, -3), EntityView::Frame("hero", 3, 0));
    EXPECT_EQ(EntityView::Frame("hero", 3, 0).Area, Rect(0, 0, 32, 40));
    EXPECT_FALSE(EntityView::Frame(""));
    EXPECT_FALSE(App.Logged("Spritesheet"));
}

TEST_F(Sheets, AMalformedSheetOrEffectGetsOneWarningAndCountsAsMissing) {
    ShipFiles("Sprites/garbage", "{", 8, 8);
    ShipFiles("Sprites/sizeless", "{}", 8, 8);
    // Three rows are too few. The sheets below break a member instead: a saddle row without
    // points, a point of one number, five seats, a front with fewer rows than its sheet, and two
    // sheets that are each other's front.
    ShipSheet("small", 8, 8, R"("x": 0)", 3);
    ShipSheet("empty_row", 8, 8, R"("saddle": [[]])");
    ShipSheet("bad_point", 8, 8, R"("seatShift": [[[1]]])");
    ShipSheet("many_seats", 8, 8, R"("seat": [[0, 0], [0, 0], [0, 0], [0, 0], [0, 0]])");
    ShipSheet("short_front", 8, 8, std::string(EightRows) + R"(, "front": "hero")", 8);
    ShipSheet("ring", 8, 8, R"("front": "ring_back")");
    ShipSheet("ring_back", 8, 8, R"("front": "ring")");

    int warnings = 0;
    for (const char* id :
         {"absent", "garbage", "sizeless", "small", "empty_row", "bad_point", "many_seats", "short_front", "ring"}) {
        // The first lookup is false, so the second runs too; one more warning for both shows that
        // the failure is remembered.
        EXPECT_FALSE(EntityView::Frame(id) || EntityView::Frame(id)) << id;
        EXPECT_EQ(App.CountLogged("Spritesheet"), ++warnings) << id;
    }
    EXPECT_FALSE(EntityView::Frame("ring_back"));
    EXPECT_EQ(App.CountLogged("Spritesheet"), warnings);

    EXPECT_FALSE(ShipEffect("narrow", 9) || ShipEffect("frameless", 0) || ShipEffect("endless", 4, -1));
    EXPECT_FALSE(EffectCatalog::Get("narrow") || EffectCatalog::Get("absent"));
    EXPECT_EQ(App.CountLogged("Efeito"), 3);
}

TEST_F(Sheets, AWalkAdvancesTwoColumnsATileAndThenStands) {
    EntityView& hero = Spawn("hero");
    hero.MoveTo({0, 6}, South, 400);
    EXPECT_EQ(Layer(hero).SortingOrder, 22);
    // 300 of 400 ms is 0.75 of a tile: Y goes from -5.5 to -6.25, and two columns a tile make 1.5,
    // so column 1 shows.
    App.Advance(0.3);
    EXPECT_NEAR(hero.WorldPosition().Y, -6.25f, 1e-4);
    EXPECT_EQ(ColumnOf(Layer(hero).Sprite), 1);
    EXPECT_FLOAT_EQ(Layer(hero).Object().LocalPosition.Y, -0.38875f);

    App.Advance(0.15);
    // The first walk ended 50 ms ago. After 1.75 tiles in all the cycle is at 3.5, hence column 3;
    // a restarted cycle would show column 1 again.
    hero.MoveTo({0, 7}, South, 400);
    App.Advance(0.3);
    EXPECT_EQ(ColumnOf(Layer(hero).Sprite), 3) << "a short pause keeps the cycle";

    App.Advance(0.25);
    EXPECT_EQ(hero.WorldPosition(), Vec3(0.5f, -7.5f, 0));
    EXPECT_EQ(ColumnOf(Layer(hero).Sprite), 0);
}

TEST_F(Sheets, ASpinTurnsThroughTheRowsAndEndsOnTheFacing) {
    EntityView& hero = Spawn("hero");
    hero.Face(North);
    hero.Spin(0.7f);
    App.Frame();
    // A new row shows every 1/14 s, starting with the one after North's row 3. The five jumps take
    // 0.36 s, so the 0.4 s that follow outlast the spin of 0.7 s.
    for (const int row : {2, 0, 1, 3, 2}) {
        EXPECT_EQ(RowOf(Layer(hero).Sprite), row);
        App.Jump(1.0 / 14);
    }
    App.Advance(0.4);
    EXPECT_EQ(RowOf(Layer(hero).Sprite), 3);
}

TEST_F(Sheets, TheRidersSeatLandsOnTheSaddle) {
    ShipSheet("m", 48, 48, R"("saddle": [[[20, 10]], [[20, 10]]], "front": "m_front", "rider": "tall")");
    ShipSheet("m_front", 48, 48);
    ShipSheet("m_hero_mounted_tall_behind", 48, 48);
    ShipSheet("hero_mounted_tall", 32, 40, R"("seat": [[16, 30], [16, 30]], "seatShift": [[[0, 0]], [[4, 0]]])");

    EntityView& hero = Spawn("hero", "m");
    const SpriteRenderer& rider = Layer(hero, "cavaleiro");
    // The saddle lies 4 px left of the middle of 48, and -4 / 32 is -0.125. It is 38 px above the
    // mount's bottom and the seat 10 px above the rider's, so Y is 28 / 32 - 0.42.
    EXPECT_FLOAT_EQ(rider.Object().LocalPosition.X, -0.125f);
    EXPECT_FLOAT_EQ(rider.Object().LocalPosition.Y, 0.455f);
    EXPECT_FLOAT_EQ(hero.LabelHeight, 1.825f);
    EXPECT_EQ(rider.SortingOrder, 20);

    hero.Snap({0, 6}, West);
    // This row's shift puts the seat 4 px further right in the rider's picture, so the rider moves
    // another 4 / 32 left to keep it on the saddle.
    EXPECT_FLOAT_EQ(rider.Object().LocalPosition.X, -0.25f);
    EXPECT_EQ(Layer(hero).Sprite, EntityView::Frame("m", 1));
    EXPECT_EQ(Layer(hero, "frente da montaria").Sprite, EntityView::Frame("m_front", 1));
    EXPECT_EQ(Layer(hero, "frente da montaria").SortingOrder, 23);
    EXPECT_EQ(Layer(hero, "montaria por cima da máscara").Sprite, EntityView::Frame("m_hero_mounted_tall_behind", 1));

    hero.SetSprite("absent", false);
    EXPECT_FALSE(rider.Sprite) << "nobody rides the placeholder";
    EXPECT_EQ(Layer(hero).Sprite.Source.Pixels().At(16, 16), (Color32{250, 204, 21, 255}));
    EXPECT_EQ(Layer(hero, "direção").Object().LocalPosition, Vec3(-0.32f, 0, 0));
}

TEST_F(Sheets, TheLookFollowsTheMountAndTheContent) {
    ShipSheet("m", 48, 48);
    EntityView& hero = Spawn("hero", "m");
    EXPECT_EQ(Layer(hero).Sprite, EntityView::Frame("hero")) << "a mount without a saddle cannot be ridden";

    ShipSheet("m_hero", 64, 64);
    // Sheets are cached, so the cache has to be cleared during the reload before the view can find
    // "m_hero".
    ContentStore::SetReloadSteps({EntityView::ClearSheets});
    ContentStore::NotifyChanged();
    App.Frame();
    EXPECT_EQ(Layer(hero).Sprite, EntityView::Frame("m_hero"));
    EXPECT_FLOAT_EQ(hero.LabelHeight, 1.7f);

    hero.Mount.clear();
    App.Frame();
    EXPECT_EQ(Layer(hero).Sprite.Area.Width, 32);
    EXPECT_FLOAT_EQ(hero.LabelHeight, 0.95f);

    EntityView::TestMount() = "m";
    App.Frame();
    EXPECT_EQ(Layer(hero).Sprite, EntityView::Frame("m_hero"));
}

TEST_F(Sheets, ACorpseDecaysOnItsOwnSheetOrLiesOnItsSide) {
    ShipSheet("corpse_wolf", 32, 32);
    // The next frame takes the age past 20,000 ms, a third of the life, where the second column
    // starts. Quarters would have switched at 15,000 already.
    CorpseView& wolf = CorpseView::Create({.Sprite = "wolf", .HasLoot = true, .AgeMs = 19'990, .LifeMs = 60'000}, Root);
    EXPECT_EQ(ColumnOf(Layer(wolf).Sprite), 0);
    App.Frame();
    EXPECT_EQ(ColumnOf(Layer(wolf).Sprite), 1);
    EXPECT_TRUE(Layer(wolf, "brilho").Enabled);
    wolf.SetLoot(false);
    EXPECT_FALSE(Layer(wolf, "brilho").Enabled);

    ShipFiles("Sprites/corpse_hero", "{", 8, 8);  // A decay sheet that does not load is no decay sheet.
    const CorpseView& hero = CorpseView::Create({.Position = {0, 5}, .Sprite = "hero"}, Root);
    EXPECT_EQ(Layer(hero).Sprite, EntityView::Frame("hero", 2));
    EXPECT_EQ(Layer(hero).Object().LocalRotation, 90);
    EXPECT_EQ(Layer(hero).SortingOrder, 19);
}

TEST_F(Sheets, AnEffectWaitsFollowsAndOutlivesItsAnchor) {
    const Handle<SceneObject> effect = EffectView::Play(ShipEffect("e", 7, 350), {0, 1, 0}, &Root, 0, 0.2f).Object();
    const SpriteRenderer& picture = *effect->Get<SpriteRenderer>();
    // The running effect must hold its own share of the data, since the catalog forgets it here.
    EffectCatalog::Clear();
    Root.SetPosition({3, 0, 0});
    App.Advance(0.19);
    EXPECT_FALSE(picture.Enabled);

    Root.Destroy();
    // The clock is at 0.52 s, 0.32 s after the delay. Seven frames in 350 ms last 50 ms each, so
    // frame 6 shows, at the anchor's last position plus the offset. The end comes at 0.55 s.
    App.Advance(0.33);
    EXPECT_TRUE(picture.Enabled);
    EXPECT_EQ(ColumnOf(picture.Sprite), 6);
    EXPECT_EQ(effect->Position(), Vec3(3, 1, 0));
    App.Advance(0.04);
    EXPECT_FALSE(effect);
}

TEST_F(Sheets, AProjectileHomesInAndPlaysTheRestOfItsFramesUpright) {
    Root.SetPosition({0, 5, 0});
    const Handle<SceneObject> arrow = ProjectileView::Fire(ShipEffect("arrow", 7), {}, Root, {0, 1, 0}, 1).Object();
    const Handle<SceneObject> stone = ProjectileView::Fire(ShipEffect("stone", 3), {}, Root, {}, 1).Object();
    EXPECT_FLOAT_EQ(arrow->LocalRotation, 90);

    Root.SetPosition({1, 5, 0});
    App.Jump(0.01);
    std::vector<int> frames;
    while (arrow) {
        frames.push_back(ColumnOf(arrow->Get<SpriteRenderer>()->Sprite));
        // Past the flight frames the arrow has landed where the target moved to, plus the offset.
        // The stone has no frames beyond the flight, so it is gone by now.
        if (frames.back() >= ProjectileView::FlightFrames) {
            EXPECT_EQ(arrow->Position(), Vec3(1, 6, 0));
            EXPECT_EQ(arrow->LocalRotation, 0);
            EXPECT_FALSE(stone);
        }
        App.Jump(0.06);
    }
    // Frames 0 to 3 loop during the flight. The other three last 700 / 7 = 100 ms each, so reads
    // 60 ms apart see them twice, twice and once before the arrow destroys itself.
    EXPECT_EQ(frames, (std::vector{0, 1, 2, 3, 0, 4, 4, 5, 5, 6}));
}

}  // namespace
}  // namespace Tessaril::Testing
