/*
 * Plays a mage through real taps, keys, drags and fingers, and checks the outcome in the server's
 * character state or in what the client shows. The fixture enters the world and stands the mage
 * outside the gate before a test body runs. Tests put rats on nearby tiles, act on them, and wait
 * on a condition rather than for a fixed time. Server and client have separate clocks, so a test
 * moves whichever one its step depends on, and syncs before it reads the client.
 */
#include <gtest/gtest.h>

#include "client/content/l10n.h"
#include "client/content/spell_catalog.h"
#include "client/kit/game_settings.h"
#include "client/world/world_view.h"
#include "tests/client/app/play_fixture.h"
#include "tests/client/ui/hud/hud_places.h"
#include "tests/client/world/test_world.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;

constexpr Vec2 FirstBattleRow{1100, 375};
constexpr Vec2 FirstLootCell{30, 445};
// Hit points for a rat that has to outlive the attacks and spells aimed at it.
constexpr int Sturdy = 100'000;

/// A new mage just outside the town, played through input alone.
class Play : public PlayFixture {
protected:
    // The base class is built first, so Game is ready when Id is initialised from it. The sync
    // lets the client learn of its new place before a test taps on tiles.
    explicit Play(const AppOptions& options = {}) : PlayFixture(options), Id(Game.EnterWorld({.ClassId = "mage"})) {
        Game.Server.Place(Id, OutsideTheGate);
        Game.Sync();
    }

    // A negative dy lies to the north: Near(0, -3) is three tiles up the screen.
    static Position Near(int dx, int dy) { return {OutsideTheGate.X + dx, OutsideTheGate.Y + dy}; }

    /// Until the server's character fits, and the client has heard of it.
    void Expect(std::string_view what, const std::function<bool(const StandIn::CharacterState&)>& fits) {
        // The server's state changes before its message reaches the client, so checks on the
        // client need the sync that follows.
        Game.WaitUntil([&] { return fits(State()); }, what);
        Game.Sync();
    }

    std::int64_t PlaceRat(Position tile, int hp) {
        const std::int64_t rat = Game.Server.PlaceMonster("rat", tile, hp);
        Game.Sync();
        return rat;
    }

    void Kill(std::int64_t rat) {
        Game.Tap(AttackButton);
        // Waiting leaves the clocks alone, so each poll also moves the server on by 0.1 to let the
        // attack land. The comma discards that result, and the poll is judged by whether the
        // client still knows the rat.
        Game.WaitUntil([&] { return Game.Server.Advance(0.1), Game.World().Entities().Find(rat) == nullptr; },
                       "the kill");
        Game.Sync();
    }

    void TapInBackpack(std::string_view item) {
        const auto backpack = State().Inventory.Backpack;
        // The item must be in the backpack, since the result of the search is used unchecked. The
        // window must also be open in its usual place. Slot 7 gives row 1 and column 2, so the tap
        // lands at 630 + 176 = 806, 165 + 88 = 253.
        const int slot = std::ranges::find(backpack, item, &ItemView::DefId)->Slot;
        const int row = slot / 5;
        Game.Tap(Vec2(630 + 88 * (slot % 5), 165 + 88 * row));
    }

    const std::int64_t Id;
};

TEST_F(Play, AMonsterIsTargetedByTapButtonAndBattleList) {
    const std::int64_t rat = PlaceRat(Near(2, 0), Sturdy);
    // Each way has to start without a target, so every round ends by clearing it and waiting for
    // the server to agree.
    for (const Vec2 point : {TestWorld::OnScreen(Near(2, 0)), AttackButton, FirstBattleRow}) {
        Game.Tap(point);
        Expect("the target", [&](const auto& state) { return state.TargetId == rat; });
        Game.TapText("×");
        Expect("no target", [](const auto& state) { return state.TargetId == 0; });
    }
}

TEST_F(Play, EveryWayOfLootingBringsTheGold) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"button", [this] { Game.Tap(LootButton); }},
        {"key",
         [this] {
             Game.PressKey(Key::E);
             Game.Sync();
             EXPECT_TRUE(Game.Server.Received(Opcode::UseItem).empty()) << "the key that loots also ate";
         }},
        {"window", [this] { Game.TapKey("loot.take_all_short"); }},
        {"corpse",
         [this] {
             // With the radius at zero, a tap on the corpse is expected to open the loot dialogue,
             // whose button then does the looting. The setting stays in force for the cell way
             // after it.
             GameSettings::SetAreaLootRadius(0);
             Game.Tap(TestWorld::OnScreen(Near(1, 0)));
             Game.WaitUntil([this] { return Game.ShowsKey("loot.take_all"); }, "the loot dialogue");
             Game.TapKey("loot.take_all");
         }},
        {"cell", [this] { Game.Tap(FirstLootCell); }},
    };
    for (const auto& [name, loot] : ways) {
        Kill(PlaceRat(Near(1, 0), 1));
        // Read after the kill, so that a rise in gold can come from the looting alone.
        const std::int64_t before = State().Gold;
        loot();
        Expect(name, [before](const auto& state) { return state.Gold > before; });
        EXPECT_EQ(Game.Player().Stats.Gold, State().Gold);
        // Some ways leave a window open, which would be in the way of the next round.
        if (Game.Panels().AnyPanelOpen()) Game.PressKey(Key::Escape);
        Game.Server.Advance(300);
        Game.Pass(1);
    }
}

TEST_F(Play, DrinksEatsEquipsDiscardsAndTalks) {
    // Starting from 10 hit points, any value above 10 shows that the potion worked.
    Game.Server.Edit(Id, [](StandIn::CharacterState& state) { state.Hp = 10; });
    Game.Server.Give(Id, "boots_leather");
    Game.Server.Give(Id, "wolf_pelt");
    Game.Sync();

    Game.Tap(PotionButton);
    Expect("the potion", [](const auto& state) { return state.Hp > 10; });
    Game.Tap(EatButton);
    Game.WaitUntil([this] { return Game.Player().FoodSecondsLeft() > 0; }, "the meal");

    Game.Tap(TopButton(1));
    // The mage may already wear something, so the boots are judged by one more piece than before.
    const std::size_t worn = State().Inventory.Equipment.size();
    TapInBackpack("boots_leather");
    Game.TapKey("ui.inventory.equip");
    Expect("the boots", [worn](const auto& state) { return state.Inventory.Equipment.size() == worn + 1; });
    TapInBackpack("wolf_pelt");
    Game.TapText("Discard");
    Game.TapText("Discard ?");
    Game.WaitUntil([this] { return Carried("wolf_pelt") == 0; }, "the discard");

    Game.PressKey(Key::Escape);
    Game.PressKey(Key::Return);
    // The first Return opens the chat, which gets two frames to appear before the typing starts.
    // The second Return sends the line.
    Game.Frame(2);
    Game.Type("Good hunting");
    Game.PressKey(Key::Return);
    Game.WaitUntil([this] { return Game.World().Self().ChatText == "Good hunting"; }, "the echo");
}

TEST_F(Play, TheTutorialEndsOnceEverythingWasDone) {
    ASSERT_TRUE(Game.Panels().Tutorial.Active());
    Game.KeyDown(Key::D);
    for (int step = 0; step < 5; ++step) Game.Pass(0.5);
    Game.KeyUp(Key::D);
    // Walking has moved the mage by an unknown distance, so it is put back for the rat at Near(1,
    // 0) to be next to it.
    Game.Server.Place(Id, OutsideTheGate);
    Game.Pass(1);

    Game.Tap(PotionButton);
    Kill(PlaceRat(Near(1, 0), 1));
    Game.Tap(LootButton);
    Game.PressKey(Key::Digit2);
    // Opening the backpack is left for last: the tutorial must still be running before it and be
    // over two frames after it.
    EXPECT_TRUE(Game.Panels().Tutorial.Active());
    Game.Tap(TopButton(1));
    Game.Frame(2);
    EXPECT_FALSE(Game.Panels().Tutorial.Active());
}

TEST_F(Play, SettingsHotbarAndWindowPlacesSurviveARestart) {
    const auto bagTitle = [this] {
        const auto texts = Game.Texts();
        return std::ranges::find_if(texts, [](const auto& text) { return text.Text.starts_with("Backpack "); })
            ->Area.Origin();
    };
    const Vec2 moved = bagTitle() + Vec2(300, 100);
    // Both ends of the drag are shifted by the same 5 points, so the title itself moves by exactly
    // 300, 100.
    Game.Drag(bagTitle() + Vec2(5, 5), moved + Vec2(5, 5));

    Game.PressKey(Key::K);
    Game.TapKey(SpellCatalog::Get("spark")->NameKey);
    // Slots lie 88 apart, so x = 258 + 264 = 522 is the slot with index 3, which is looked up
    // again after the restart.
    Game.Tap({258 + 88 * 3, 598});
    Game.PressKey(Key::Escape);

    Game.Tap(TopButton(0));
    Game.TapKey("ui.settings.title");
    const Rect caption = Game.FindText(L10n::T("ui.settings.names")).value().Area;
    // The switch shares the caption's row, so its height is taken from the caption and just the
    // column is fixed.
    Game.Tap({944, caption.Center().Y});

    Game.Restart();
    Game.SignIn();
    Game.ChooseWorld();
    Game.Play();
    EXPECT_FALSE(GameSettings::ShowNames());
    EXPECT_EQ(Game.Panels().Hotbar.IndexOf("spark"), 3);
    EXPECT_LT(Distance(bagTitle(), moved), 0.01f);
}

class PlayOnPhone : public Play {
protected:
    PlayOnPhone() : Play({.Mobile = true}) {}
};

TEST_F(PlayOnPhone, SpellsAreCastByTapKeyAndAimWhileAThumbHoldsTheJoystick) {
    const std::int64_t near = PlaceRat(Near(1, 0), Sturdy);
    const std::int64_t north = PlaceRat(Near(0, -3), Sturdy);
    const Vec2 slot = SpellSlot(0);
    const Vec2 home = MoveInput::JoystickHome();
    // The joystick's home is measured from the bottom edge and fingers from the top, hence 720 -
    // y. This finger stays down to the end of the test.
    Game.FingerDown(0, {home.X, 720 - home.Y});
    ASSERT_TRUE(Game.World().Input.JoystickActive());

    // A running cooldown is the sign of a cast. Mana is then refilled and five seconds pass,
    // because a leftover cooldown would satisfy the next wait at once.
    const auto expectCastAt = [this](std::int64_t target) {
        Game.WaitUntil([this] { return Game.Player().CooldownLeft(*SpellCatalog::Get("spark")) > 0; }, "the spell");
        EXPECT_EQ(State().TargetId, target);
        Game.Server.Edit(Id, [](StandIn::CharacterState& state) { state.Mana = 50; });
        Game.Pass(5);
    };
    // Lifted where it was set down, the finger gives no direction, and the spell goes to the rat
    // one tile away rather than the one three tiles off.
    Game.FingerDown(1, slot);
    Game.FingerUp(1, slot);
    expectCastAt(near);

    Game.PressKey(Key::Digit1);
    expectCastAt(near);

    Game.FingerDown(1, slot);
    // Dragging 200 points up before lifting aims north, past the nearer rat.
    Game.FingerMove(1, slot - Vec2(0, 200));
    Game.FingerUp(1, slot - Vec2(0, 200));
    expectCastAt(north);
    EXPECT_TRUE(Game.World().Input.JoystickActive());
}

}  // namespace
}  // namespace Tessaril::Testing
