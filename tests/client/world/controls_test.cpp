/*
 * Checks how keys, mouse and fingers turn into attacks, casts, looting and steps. Tests place
 * entities around the player, press something and compare the frames sent and the notices given.
 * The joystick tests run once as desktop and once as mobile, and the aiming tests feed a TargetAim
 * of their own, whose attack and spell callbacks only note what they were asked to do. Frames pile
 * up until taken, so one check at the end of a test often covers every step before it, including
 * those that must send nothing.
 */
#include <gtest/gtest.h>

#include "client/kit/game_settings.h"
#include "client/world/controls/target_aim.h"
#include "platform/gui/scopes.h"
#include "tests/client/world/world_fixture.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;
using CombatMessages::Attack;
using SpellMessages::CastSpell;

const Strings NoTarget{"combat.no_target_in_range"};

/// The player stands at (5, 5), behind a wall to the east, and no goal moves them.
class Targets : public WorldFixture {
protected:
    explicit Targets(AppOptions options = {}) : WorldFixture(std::move(options)) {
        GameSettings::SetAutoTarget(false);
        GameSettings::SetAreaLootRadius(0);
        // Rows are y and characters are x, both from 0: the sixth row puts the player at (5, 5)
        // and the wall at (6, 5).
        World.EnterSketch({"", "", "", "", "", ".....@#"});
    }

    std::vector<std::int64_t> Nearby(int max = 40) {
        std::vector<std::int64_t> ids;
        for (const EntityView* entity : World->NearbyTargets(max)) ids.push_back(entity->Id);
        return ids;
    }
};

TEST_F(Targets, WhoMayBeAttackedDependsOnTheMode) {
    World.Spawn(WolfAt(2, {5, 5, 1}));
    World.Spawn(WolfAt(4, {9, 5}));
    World.Spawn(WolfAt(3, {1, 5}));
    World.Spawn(WolfAt(5, {5, 6})).HealthPercent = 0;
    World.Spawn(PlayerAt(6, {5, 7})).Skull = Skull::Aggressor;
    World.Spawn(PlayerAt(7, {5, 4}));
    World.Spawn(PriestAt(8, {4, 5}));

    using Ids = std::vector<std::int64_t>;
    // Wolves 3 and 4 are both four tiles away, but the wall stands between the player and 4, so 3
    // comes first. Wolf 2 stands on another floor and comes last. The dead wolf 5 and the priest
    // are left out in every mode.
    EXPECT_EQ(Nearby(), (Ids{3, 4, 2}));
    World->Mode = CombatMode::Combat;
    // Combat mode adds the player with the aggressor skull, who is two tiles away and so comes
    // first.
    EXPECT_EQ(Nearby(), (Ids{6, 3, 4, 2}));
    World->Mode = CombatMode::Aggressive;
    // The unmarked player 7 now counts too and is nearest. The limit of 3 cuts off the far end of
    // the list, wolves 4 and 2.
    EXPECT_EQ(Nearby(3), (Ids{7, 6, 3}));
}

TEST_F(Targets, TheAttackButtonLooksPastRangeAndWallsOnlyWithAutoTarget) {
    // Wolf 2 is nearer but behind the wall; wolf 3 is in plain view, exactly four tiles away. At
    // range 3 neither will do.
    World.Spawn(WolfAt(2, {7, 5}));
    World.Spawn(WolfAt(3, {5, 9}));
    World->AttackRange = 3;
    World->AttackButton();
    EXPECT_EQ(World.TakeNotices(), NoTarget);

    World->AttackRange = 4;
    World->AttackButton();
    // Wolf 3 is the target already, so this second press sends nothing.
    World->AttackButton();
    GameSettings::SetAutoTarget(true);
    // With auto target on, the nearest wolf wins in spite of the wall, and the attack moves from 3
    // to 2.
    World->AttackButton();
    EXPECT_EQ(World.TakeSent(), (Frames{Attack(3), Attack(2)}));

    World.Spawn(WolfAt(2, {7, 5, 1}));
    World.Receive(WorldMessages::EntityDespawn(3));
    World->AttackButton();
    EXPECT_EQ(World.TakeNotices(), NoTarget) << "never on another floor";
}

TEST_F(Targets, ACastFindsATargetOrSaysWhyNot) {
    // "heal" needs no target and goes out with target 0. "spark" needs one and finds nobody, so it
    // gives a notice and sends nothing.
    World->Cast("heal", 0, false);
    World->Cast("spark", 5, true);
    EXPECT_EQ(World.TakeNotices(), NoTarget);

    World.Spawn(WolfAt(2, {5, 6}));
    World->Cast("strike", 0, true);
    // The same wolf, now two tiles away and so within 5, but behind the wall. It stays the target,
    // and the cast is refused rather than given to somebody else.
    World.Spawn(WolfAt(2, {7, 5}));
    World->Cast("spark", 5, true);
    EXPECT_EQ(World.TakeNotices(), Strings{"combat.target_out_of_range"});

    // A dead target is let go with Attack(0). Wolf 3 is then attacked first, and only after that
    // is the spell cast at it.
    World->Target()->HealthPercent = 0;
    World.Spawn(WolfAt(3, {3, 5}));
    World->Cast("spark", 5, true);
    EXPECT_EQ(World.TakeSent(), (Frames{CastSpell("heal", 0), Attack(2), CastSpell("strike", 2), Attack(0), Attack(3),
                                        CastSpell("spark", 3)}));
}

TEST_F(Targets, ShortcutKeysWorkUnlessTheKeyboardIsBlocked) {
    const auto pressAll = [this] {
        for (const Key key : {Key::Space, Key::Tab, Key::Tab, Key::Escape, Key::E, Key::UpArrow}) App.PressKey(key);
    };
    World->SetKeyboardBlocked(true);
    pressAll();
    EXPECT_EQ(World.TakeNotices(), Strings{});
    World->SetKeyboardBlocked(false);
    App.PressKey(Key::E);
    App.PressKey(Key::Tab);
    EXPECT_EQ(World.TakeNotices(), (Strings{"loot.nothing_around", NoTarget[0]}));

    World.Spawn(WolfAt(2, {1, 5}));
    World.Spawn(WolfAt(3, {3, 5}));
    World.Spawn(CorpseAt(8, {5, 6}, false));
    World.Spawn(CorpseAt(9, {5, 7}));
    // Corpse 8 is nearer but has no loot, so it is not counted, and E opens 9 below.
    EXPECT_EQ(World->CorpsesWithLootNear(2), 1);
    pressAll();
    // Space takes the nearest wolf, 3. The first Tab goes on to 2 and the second wraps round to 3.
    // Escape drops the target.
    EXPECT_EQ(World.TakeSent(), (Frames{Attack(3), Attack(2), Attack(3), Attack(0), LootMessages::OpenCorpse(9),
                                        WorldMessages::Move(Direction::North, 1)}));
}

TEST_F(Targets, ATapMeansTheEntityThenTheCorpseButNeverWhatTheInterfaceCovers) {
    std::vector<std::int64_t> npcs;
    World->NpcTapped.Add([&](std::int64_t id) { npcs.push_back(id); });
    World.Spawn(WolfAt(2, {3, 3}));
    World.Spawn(CorpseAt(7, {3, 3}));
    World.Spawn(PriestAt(3, {7, 3}));
    World.Spawn(CorpseAt(8, {5, 5}, false));
    World.Spawn(CorpseAt(9, {5, 6}));

    World->UiRects = {Rect::Around(TestWorld::OnScreen({3, 3}), 10, 10)};
    TapTile({3, 3});
    EXPECT_EQ(World.TakeSent(), Frames{});
    World->UiRects.clear();

    // The wolf is attacked though a corpse lies on the same tile. The priest sends no frame and is
    // reported through NpcTapped.
    TapTile({3, 3});
    TapTile({7, 3});
    TapTile({5, 5});
    // Three tenths of the way from corpse 8 to corpse 9. The tap opens 9 although 8 is closer, so
    // distance alone does not decide; 8 is the one without loot.
    App.Tap(Lerp(TestWorld::OnScreen({5, 5}), TestWorld::OnScreen({5, 6}), 0.3f));
    EXPECT_EQ(World.TakeSent(), (Frames{Attack(2), LootMessages::OpenCorpse(8), LootMessages::OpenCorpse(9)}));
    EXPECT_EQ(npcs, std::vector<std::int64_t>{3});
}

/// With the mouse, and with a finger.
class Joystick : public Targets, public testing::WithParamInterface<bool> {
protected:
    Joystick() : Targets({.Mobile = GetParam()}) {}

    // The state has to be read between press and release, since a release ends the joystick. It
    // also leaves the pointer up for the next point.
    bool StartsAt(Vec2 point) {
        App.Press(point);
        const bool active = World->Input.JoystickActive();
        App.Release();
        return active;
    }

    static constexpr Vec2 Thumb{200, 400};
};

INSTANTIATE_TEST_SUITE_P(Pointer, Joystick, testing::Bool());

TEST_P(Joystick, SteersInEightDirectionsOutsideItsDeadZone) {
    for (const Direction direction : AllDirections) {
        // Starts afresh for each direction, so a step made for the last one has no effect on the
        // next.
        World.EnterSketch({"", ".@"});
        // Normalized, so that a diagonal is as long as a straight drag and meets the same dead
        // zone.
        const Vec2 heading = Vec2(Offset(direction).Dx, Offset(direction).Dy).Normalized();
        App.Press(Thumb);
        App.MoveTo(Thumb + heading * (0.33f * MoveInput::Radius()));
        EXPECT_EQ(World.TakeSent(), Frames{});

        App.MoveTo(Thumb + heading * 150);
        EXPECT_EQ(World.TakeSent(), Frames{WorldMessages::Move(direction, 1)});
        // The thumb is 150 pixels out, but the knob stops at the radius.
        EXPECT_NEAR(Distance(World->Input.JoystickKnob(), World->Input.JoystickOrigin()), MoveInput::Radius(), 0.01);
        App.Release();
        EXPECT_EQ(World->Input.JoystickKnob(), MoveInput::JoystickHome());
    }
}

TEST_P(Joystick, StartsOnTheLeftHalfClearOfInterfaceMonstersAndNpcs) {
    World.Spawn(WolfAt(2, {1, 3}));
    World.Spawn(PriestAt(3, {1, 5}));
    World.Spawn(PlayerAt(4, {1, 7}));
    World->UiRects = {{0, 0, 100, 100}};
    World->Input.Exclusions = {{100, 0, 100, 100}};

    // The screen is 1280 wide, so 640 is the last point of the left half and 641 is refused.
    // Another player under the thumb does not stand in the way; a wolf or a priest does.
    EXPECT_TRUE(StartsAt({640, 100}));
    EXPECT_TRUE(StartsAt(TestWorld::OnScreen({1, 7})));
    for (const Vec2 refused :
         {{641, 100}, {50, 50}, {150, 50}, TestWorld::OnScreen({1, 3}), TestWorld::OnScreen({1, 5})}) {
        EXPECT_FALSE(StartsAt(refused)) << refused.X << ", " << refused.Y;
    }
}

TEST_P(Joystick, IsReleasedByALiftWhileInputIsBlocked) {
    App.Press(Thumb);
    App.MoveTo(Thumb + Vec2{0, 80});
    World.TakeSent();
    World->InputBlocked = true;
    App.Release();
    EXPECT_FALSE(World->Input.JoystickActive());

    // This press begins while input is blocked. It has to stay without effect even though the
    // finger is still down when the block ends.
    App.Press({900, 600});
    World->InputBlocked = false;
    App.Advance(1);
    EXPECT_EQ(World.TakeSent(), Frames{});
}

TEST_F(Targets, ASecondFingerTapsButNeverSteers) {
    World.Spawn(WolfAt(2, {8, 3}));
    App.FingerDown(0, {200, 400});
    App.FingerDown(1, TestWorld::OnScreen({8, 3}));
    App.FingerDown(2, {300, 400});
    App.FingerMove(2, {300, 100});
    // Finger 2 has been on the left half all along, but it must not take over the joystick when
    // finger 0 lifts.
    App.FingerUp(0, {200, 400});
    App.FingerMove(2, {300, 50});
    EXPECT_FALSE(World->Input.JoystickActive());
    EXPECT_EQ(World.TakeSent(), Frames{Attack(2)});
}

/// Three buttons in a column, drawn at twice their size, and a wolf four tiles north of the player.
class Aim : public Targets {
protected:
    // These are screen pixels. The buttons are registered at half the position under a scale of 2,
    // so they land exactly here.
    static constexpr Vec2 AttackAt{1100, 440};
    static constexpr Vec2 BoltAt{1100, 540};
    static constexpr Vec2 HealAt{1100, 640};
    static constexpr Vec2 FullyNorth{0, -170};

    Aim() : Targets({.Mobile = true}) {
        World.Spawn(WolfAt(2, {5, 1}));
        World->AttackRange = 4;
        Aid.CancelScreen = Rect::Around(BoltAt + Vec2{-30, -250}, 40, 40);
        App.OnStep([this] {
            if (!InGame) return;
            Aid.Update(
                *World, 1, Blocked, [this] { Acts.emplace_back("attack"); },
                [this](const SpellInfo& spell) { Acts.push_back(spell.Id + (World->Target() ? " at target" : "")); });
        });
        App.OnInterface([this] {
            const Gui::ScaleScope scale(2);
            Aid.RegisterAttack(Rect::Around(AttackAt / 2, 40, 40));
            Aid.RegisterSpell(Rect::Around(BoltAt / 2, 40, 40), Bolt);
            Aid.RegisterSpell(Rect::Around(HealAt / 2, 40, 40), Heal);
        });
        // Registers the buttons, which happens while drawing, before a test presses one.
        App.Frame();
    }

    const SpellInfo Bolt{.Id = "bolt", .Range = 4};
    const SpellInfo Heal{.Id = "heal", .Target = "self"};
    TargetAim Aid;
    bool Blocked = false;
    bool InGame = true;
    Strings Acts;
};

TEST_F(Aim, AReleaseTapsAimsOrAborts) {
    const struct {
        const char* Name;
        Vec2 Button;
        Vec2 Drag;
        Strings Acts;
        bool Targets;
    } cases[] = {
        {"a short drag is a tap", BoltAt, {30, 0}, {"bolt"}, false},
        {"a tap of the attack button", AttackAt, {0, 0}, {"attack"}, false},
        {"without a target, just off the button", HealAt, {60, 0}, {"heal"}, false},
        {"without a target, no aiming", HealAt, FullyNorth, {}, false},
        {"an aimed spell", BoltAt, FullyNorth, {"bolt at target"}, true},
        {"an aimed attack only targets", AttackAt, FullyNorth, {}, true},
        {"over the cancel area", BoltAt, {-30, -250}, {}, false},
        {"at nobody, near the button", BoltAt, {-110, 0}, {"bolt"}, false},
        {"at nobody, far from it", BoltAt, {-120, 0}, {}, false},
    };
    // A released drag has three outcomes. Near the button it acts as a tap, and with nobody aimed
    // at the limit lies between 110 and 120 pixels. Aimed at the wolf, it sets the target, and a
    // spell is then cast. Over the cancel area, or far off with nothing to aim at, it does
    // nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A target left by an earlier case would add " at target" to the next one and spoil the
        // check for a live target.
        World->SetTarget(nullptr);
        App.Drag(c.Button, c.Button + c.Drag);
        EXPECT_EQ(std::exchange(Acts, {}), c.Acts);
        EXPECT_EQ(World->HasLiveTarget(), c.Targets);
    }
}

TEST_F(Aim, TheAimFollowsTheFirstFinger) {
    App.FingerDown(0, BoltAt);
    App.FingerDown(1, HealAt);
    App.FingerUp(1, HealAt);
    EXPECT_TRUE(Aid.IsHeld(&Bolt));
    EXPECT_FALSE(Aid.IsHeld(&Heal) || Aid.IsHeld(nullptr) || Aid.Aiming());

    // The full drag of 170 pixels stands for the spell's range of 4 tiles, so half of it points 2
    // tiles north. The wolf two tiles further on is still the candidate, and nothing is cast
    // before the finger lifts.
    App.FingerMove(0, BoltAt + FullyNorth / 2);
    EXPECT_EQ(Aid.AimPoint(), World->Self().WorldPosition() + Vec3(0, 2, 0));
    EXPECT_EQ(Aid.Candidate(), World->Entities().Find(2));
    EXPECT_EQ(Aid.Tint(), Bolt.Color());
    EXPECT_EQ(Acts, Strings{});
}

TEST_F(Aim, AnInterruptedAimDoesNothing) {
    const std::function<void()> interruptions[] = {
        [this] { App.Send(InputEvent{.Type = InputEvent::Kind::TouchCancel, .Position = BoltAt + FullyNorth}); },
        [this] { Blocked = true; },
        [this] { InGame = false; },
        [this] {
            World.Receive(WorldMessages::EntityDespawn(2));
            EXPECT_EQ(Aid.Candidate(), nullptr);
        },
        [this] { World.EnterSketch({"@"}); },
    };
    for (const auto& interrupt : interruptions) {
        // Puts the wolf back, since one of the interruptions removes it.
        World.Spawn(WolfAt(2, {5, 1}));
        App.Press(BoltAt);
        App.MoveTo(BoltAt + FullyNorth);
        // Makes sure there is an aim to interrupt; otherwise the checks below would pass for
        // nothing.
        ASSERT_NE(Aid.Candidate(), nullptr);

        interrupt();
        App.Release();
        Blocked = false;
        InGame = true;
        // A tap beside the buttons, after the block is lifted, would bring out any act or attack
        // still held over from the interrupted aim.
        App.Tap({1000, 540});
        EXPECT_FALSE(Aid.Aiming());
        EXPECT_EQ(Acts, Strings{});
        EXPECT_EQ(World.TakeSent(), Frames{});
    }
}

}  // namespace
}  // namespace Tessaril::Testing
