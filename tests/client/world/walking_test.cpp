/*
 * Checks how the player's steps are predicted, corrected and chosen. Prediction presses keys in a
 * sketch world and compares the frames sent with the tile shown, answering by hand through
 * World.Receive or leaving that to AcceptSteps. BareWorld calls the walker and the path search
 * directly on a grid. Goals taps, targets, casts and loots, and checks where the walk ends. Steps
 * take time, so tests advance the clock between acting and looking.
 */
#include <gtest/gtest.h>

#include "client/kit/game_settings.h"
#include "client/world/controls/path_search.h"
#include "client/world/map/map_view.h"
#include "tests/client/world/world_fixture.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;
using enum Direction;
using WorldMessages::Move;
using WorldMessages::MoveResult;

class Prediction : public WorldFixture {
protected:
    /// Walks east from (0, 0) until steps 1 to 3 are unanswered.
    void FillTheQueue() {
        // A new world each time, so the numbers start at 1 again. Two seconds are enough for eight
        // steps at four tiles a second, but only three go out as nothing answers. The player ends
        // on (3, 0).
        World.EnterSketch({"@"});
        App.KeyDown(Key::D);
        App.Advance(2);
        App.KeyUp(Key::D);
        ASSERT_EQ(World.TakeSent(), (Frames{Move(East, 1), Move(East, 2), Move(East, 3)}));
    }

    /// The tile in the player's own spawn message is not taken.
    void SetSpeed(double tilesPerSecond) {
        EntitySnapshot self = PlayerAt(SelfId, {5, 5});
        self.TilesPerSecond = tilesPerSecond;
        World.Spawn(self);
    }

    /// One step's worth of both keys.
    void Push(Key first, Key second) {
        // The wait lets an earlier step finish. Both keys must then be down in the same frame, or
        // the first would make a straight step of its own.
        App.Advance(1);
        App.Send(InputEvent{.Type = InputEvent::Kind::KeyDown, .KeyCode = first});
        App.KeyDown(second);
        App.Send(InputEvent{.Type = InputEvent::Kind::KeyUp, .KeyCode = first});
        App.KeyUp(second);
    }
};

TEST_F(Prediction, StepsAtOnceAndWaitsWithThreeUnanswered) {
    FillTheQueue();
    EXPECT_EQ(TakeCues(), (Strings{"step1", "step2", "step1"}));

    App.PressKey(Key::S);
    EXPECT_EQ(World->Self().Facing, East);
    World.Receive(MoveResult(1, true, {1, 0}));
    App.PressKey(Key::S);
    EXPECT_EQ(World.TakeSent(), Frames{Move(South, 4)});
    // The new step starts from the predicted (3, 0), not from the answered (1, 0).
    EXPECT_EQ(SelfTile(), Position(3, 1));
}

TEST_F(Prediction, FollowsTheServersAnswers) {
    // The predicted tiles are (1, 0), (2, 0) and (3, 0). An answer that agrees settles its own
    // step and those before it, so after answer 2 only step 3 is open and two are free. A
    // rejection, a different tile or a number that is no longer waiting puts the player on the
    // answer's tile and empties the queue.
    const struct {
        const char* Name;
        Frames Answers;
        Position Expected;
        std::size_t FreeSteps;
    } cases[] = {
        {"one answer covers the earlier steps", {MoveResult(2, true, {2, 0})}, {3, 0}, 2},
        {"rejected", {MoveResult(2, false, {1, 0})}, {1, 0}, 3},
        {"rejected on the predicted tile", {MoveResult(1, false, {1, 0})}, {1, 0}, 3},
        {"accepted elsewhere", {MoveResult(1, true, {7, 7})}, {7, 7}, 3},
        {"out of order", {MoveResult(2, true, {2, 0}), MoveResult(1, true, {1, 0})}, {1, 0}, 3},
        {"moved by the server, then a stale answer that agrees",
         {WorldMessages::EntityMove(SelfId, {9, 9}, North, 200), MoveResult(1, false, {9, 9})},
         {9, 9},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        FillTheQueue();
        for (const Frame& answer : c.Answers) World.Receive(answer);
        App.Advance(0.5);
        EXPECT_EQ(World->Self().WorldPosition(), MapView::TileToWorld(c.Expected));

        // Nothing answers here, so a held key sends as many steps as the queue has room for.
        // Walking south leaves the column as it was.
        App.KeyDown(Key::S);
        App.Advance(2);
        App.KeyUp(Key::S);
        EXPECT_EQ(World.TakeSent().size(), c.FreeSteps);
        EXPECT_EQ(SelfTile().X, c.Expected.X);
    }
}

TEST_F(Prediction, ACorrectionCostsATenthOfASecond) {
    FillTheQueue();
    World.Receive(MoveResult(1, false, {0, 0}));
    App.KeyDown(Key::D);
    App.Advance(0.07);
    EXPECT_EQ(World.TakeSent(), Frames{});
    App.Advance(0.03);
    EXPECT_EQ(World.TakeSent(), Frames{Move(East, 4)});
}

TEST_F(Prediction, SlightlyLateFramesKeepTheCadenceAndAPauseRestartsIt) {
    World.EnterSketch({"@"});
    World.AcceptSteps();
    App.Advance(1);
    App.KeyDown(Key::D);
    const auto columnAfter = [this](double seconds) {
        App.Jump(seconds);
        return SelfTile().X;
    };
    // A step takes 250 ms. The third is due at 500, not 250 after the second came at 260, so 505
    // is in time. The fourth, due at 750, comes at 950, too late to keep the beat; the fifth is
    // then due at 1200, between the checks at 1195 and 1205.
    EXPECT_EQ(columnAfter(0.26), 2);
    EXPECT_EQ(columnAfter(0.245), 3);  // 505 ms after the first step.
    EXPECT_EQ(columnAfter(0.445), 4);
    EXPECT_EQ(columnAfter(0.245), 4);
    EXPECT_EQ(columnAfter(0.01), 5);
}

TEST_F(Prediction, GlidesWithoutStallingBetweenTiles) {
    World.EnterSketch({"@"});
    World.AcceptSteps();
    SetSpeed(3.5);
    App.Advance(1);
    App.KeyDown(Key::D);
    for (int frame = 0; frame < 60; ++frame) {
        const float before = World->Self().WorldPosition().X;
        App.Frame();
        ASSERT_GT(World->Self().WorldPosition().X, before) << frame;
    }
}

TEST_F(Prediction, BlockedStepsSlideOrOnlyTurn) {
    // The player stands in the lower row and pushes north-east. If that tile is blocked, a free
    // side is taken, the vertical one first. In the last case the corner tile is free, but with
    // walls on both sides of it the player only turns.
    const struct {
        Strings Map;
        Key Turn;
        Frames Sent;
        Direction Facing;
    } cases[] = {
        {{"..#", ".@."}, Key::None, {Move(North, 1)}, North},
        {{".##", ".@."}, Key::None, {Move(East, 1)}, East},
        {{"..#", "#@."}, Key::A, {Move(East, 1)}, East},  // Facing west, the horizontal is tried first.
        {{".#.", ".@#"}, Key::None, {}, NorthEast},
    };
    for (const auto& c : cases) {
        World.EnterSketch(c.Map);
        App.PressKey(c.Turn);
        Push(Key::W, Key::D);
        EXPECT_EQ(World.TakeSent(), c.Sent) << c.Map[0] << c.Map[1];
        EXPECT_EQ(World->Self().Facing, c.Facing);
    }

    World.EnterSketch({"@"});
    World.Spawn(PriestAt(2, {1, 0}));
    App.PressKey(Key::D);
    EXPECT_EQ(World.TakeSent(), Frames{});
    EXPECT_EQ(World->Self().Facing, East);
}

TEST_F(Prediction, NoStepAtSpeedZero) {
    World.EnterSketch({"@"});
    SetSpeed(0);
    App.PressKey(Key::D);
    EXPECT_EQ(World.TakeSent(), Frames{});
    EXPECT_EQ(SelfTile(), Position(0, 0));
}

/// The walker and the path search on a bare grid.
class BareWorld : public testing::Test {
protected:
    BareWorld() { State.Spawn(PlayerAt(SelfId, {50, 50}), true); }

    std::optional<Direction> NextStepTo(Position goal) const { return PathSearch::NextStepTo(State, goal); }

    TestApp App;
    MapGrid Grid{101, 101, 2};
    Frames Sent;
    WorldState State{Grid, [this](Frame frame) { Sent.push_back(std::move(frame)); }, Scene::Create("World")};
    Walker Legs{State};
};

TEST_F(BareWorld, AnswersMatchAcrossTheSequenceWrap) {
    Legs.SetSpeed(4);
    // Each step is undone by the server with no time passing, which empties the queue and lets the
    // next one go at once. 65534 steps bring the 16-bit number to the edge of its wrap.
    for (int sequence = 1; sequence < 65535; ++sequence) {
        Legs.TryStep(East);
        Legs.MovedByServer({50, 50}, East, 0);
    }
    Sent.clear();
    for (int step = 0; step < 3; ++step) {
        Legs.TryStep(East);
        App.Jump(0.3);
    }
    ASSERT_EQ(Sent, (Frames{Move(East, 65535), Move(East, 0), Move(East, 1)}));

    Legs.Reconcile(65535, true, {51, 50});
    Legs.Reconcile(0, true, {52, 50});
    // Step 1 is still unanswered, so the prediction stays one tile ahead of column 52. A plain
    // comparison would take 0 for older than 65535.
    EXPECT_EQ(State.SelfTile, Position(53, 50));
}

TEST_F(BareWorld, TheGreedyStepGivesUpOnFarGoals) {
    // No speed is set, so the player stays at (50, 50). 23 tiles both ways are about 32.5 in a
    // straight line and pass; 24 both ways are about 33.9 and fail, as do 33 along a row.
    EXPECT_TRUE(Legs.StepToward({73, 73}));
    EXPECT_FALSE(Legs.StepToward({74, 74}));
    EXPECT_TRUE(Legs.StepToward({82, 50}));
    EXPECT_FALSE(Legs.StepToward({83, 50}));
}

TEST_F(BareWorld, ThePathLeadsAroundWallsAndCreatures) {
    for (int y = 45; y <= 51; ++y) Grid.SetWall({51, y});
    EXPECT_EQ(NextStepTo({52, 51}), South);
    State.Spawn(WolfAt(2, {50, 51}), false);
    EXPECT_EQ(NextStepTo({52, 51}), SouthWest);
    EXPECT_EQ(NextStepTo({50, 51}), South) << "the goal itself may be occupied";
    EXPECT_EQ(NextStepTo({52, 51, 1}), std::nullopt);
}

TEST_F(BareWorld, ThePathSearchIsBounded) {
    EXPECT_NE(NextStepTo({88, 50}), std::nullopt);
    EXPECT_EQ(NextStepTo({90, 50}), std::nullopt) << "open ground uses up the tiles first";

    // The wall cuts off the northern half, so the tiles to search last until the second limit, the
    // distance: 40 columns pass and 41 do not.
    for (int x = 0; x < Grid.Width(); ++x) Grid.SetWall({x, 49});
    EXPECT_NE(NextStepTo({90, 50}), std::nullopt);
    EXPECT_EQ(NextStepTo({91, 50}), std::nullopt);
}

class Goals : public WorldFixture {
protected:
    Goals() {
        World.AcceptSteps();
        GameSettings::SetAreaLootRadius(0);
        GameSettings::SetAutoTarget(true);
    }
};

TEST_F(Goals, ATapBesideAnExitWalksThereAndWaitsForWhoeverIsOnIt) {
    World.EnterSketch({"@.#.X", "..#..", "....."});
    // Two tiles beside the exit is plain ground, and a tap there starts no walk; the tap one tile
    // away further down counts as the exit.
    TapTile({6, 0});
    App.Advance(1);
    EXPECT_EQ(SelfTile(), Position(0, 0));

    TapTile({5, 1});
    World.Spawn(WolfAt(2, {4, 0}));
    App.Advance(4);
    EXPECT_EQ(SelfTile().DistanceTo({4, 0}), 1);
    World.Receive(WorldMessages::EntityDespawn(2));
    App.Advance(1);
    EXPECT_EQ(SelfTile(), Position(4, 0));
}

TEST_F(Goals, SteeringEndsAGoalAndBlockedInputSuspendsIt) {
    World.EnterSketch({"@.......X"});
    TapTile({8, 0});
    World->InputBlocked = true;
    App.Advance(1);
    EXPECT_EQ(SelfTile(), Position(1, 0));
    World->InputBlocked = false;
    App.Frame();
    EXPECT_EQ(SelfTile(), Position(2, 0));

    // The row above is outside the map, so the key moves nobody, yet it ends the goal.
    App.PressKey(Key::W);
    App.Advance(2);
    EXPECT_EQ(SelfTile(), Position(2, 0));
}

TEST_F(Goals, WalksIntoLootReach) {
    // The corpse is three tiles away, near enough to open unless a wall stands between. For an
    // area the player walks on until the corpse is within its radius of 2.
    const struct {
        int AreaRadius;
        Strings Map;
        Position Stop;
        Frame Request;
    } cases[] = {
        {0, {"@"}, {0, 0}, LootMessages::OpenCorpse(9)},
        {2, {"@"}, {1, 0}, LootMessages::LootArea(2)},
        {0, {"@#"}, {1, 1}, LootMessages::OpenCorpse(9)},
    };
    for (const auto& c : cases) {
        GameSettings::SetAreaLootRadius(c.AreaRadius);
        World.EnterSketch(c.Map);
        World.Spawn(CorpseAt(9, {3, 0}));
        TapTile({3, 0});
        App.Advance(2);
        EXPECT_EQ(World.TakeSent(), Frames{c.Request});
        EXPECT_EQ(SelfTile(), c.Stop);
    }
}

TEST_F(Goals, ClosesInOnMonstersButOnPlayersOnlyOutsidePeace) {
    World.EnterSketch({"@"});
    World->AttackRange = 3;
    World->SetTarget(&World.Spawn(PlayerAt(2, {0, 6})));
    App.Advance(2);
    EXPECT_EQ(SelfTile(), Position(0, 0));
    World->Mode = CombatMode::Combat;
    App.Advance(2);
    EXPECT_EQ(SelfTile(), Position(0, 3));

    World->Mode = CombatMode::Peaceful;
    World->SetTarget(&World.Spawn(WolfAt(3, {5, 3})));
    App.Advance(2);
    EXPECT_EQ(SelfTile(), Position(2, 3));
}

TEST_F(Goals, ACastOutOfRangeIsSentAtOnceAndApproachesForFiveSeconds) {
    World.EnterSketch({"@"});
    World->AttackRange = 99;
    World.Spawn(WolfAt(2, {8, 0}));
    World->Cast("spark", 5, true);
    EXPECT_EQ(World.TakeSent(), (Frames{CombatMessages::Attack(2), SpellMessages::CastSpell("spark", 2)}));
    App.Advance(2);
    EXPECT_EQ(SelfTile(), Position(3, 0));

    World.Spawn(WolfAt(2, {33, 0}));
    World->Cast("spark", 1, true);
    App.Advance(8);
    // Five seconds at four tiles a second are 20 tiles from column 3, so the target at column 33
    // is not reached.
    EXPECT_NEAR(SelfTile().X, 3 + 5 * 4, 1);
}

TEST_F(Goals, WhatIsWalkedToMayVanishAtAnyMoment) {
    // Each round moves the two despawns three frames later, to another moment of the walk and of
    // the effects.
    for (int frames = 0; frames < 40; frames += 3) {
        World.EnterSketch({"@"});
        World.Spawn(WolfAt(2, {12, 0}));
        World.Spawn(CorpseAt(9, {0, 12}));
        World->Cast("spark", 1, true);
        World->LootNearby();
        World.Receive(SpellMessages::SpellEffect(SelfId, "spark", 2));
        World.Receive(CombatMessages::AttackEffect(SelfId, 2, "aimed_shot"));
        World.TakeSent();

        App.Frame(frames);
        World.Receive(WorldMessages::EntityDespawn(2));
        EXPECT_EQ(World->Target(), nullptr);
        App.Frame(frames);
        World.Receive(LootMessages::CorpseDespawn(9));
        const Position stop = SelfTile();
        App.Advance(1);
        EXPECT_EQ(SelfTile(), stop);
        EXPECT_EQ(World.TakeSent(), Frames{});
    }
}

}  // namespace
}  // namespace Tessaril::Testing
