/*
 * Checks how the client's world view answers server messages and the passing of time. The tests
 * feed frames through World.Receive, move the clock with App.Advance, and then compare floating
 * texts, started cues, scene objects and entity state. WorldMessage begins with the player in
 * column 0 and a wolf in column 3, while the WorldScene tests enter maps of their own. The tests
 * for leftovers take a Census of live textures and scene objects and compare it with a later one.
 */
#include <gtest/gtest.h>

#include "client/content/content_store.h"
#include "client/content/spell_catalog.h"
#include "client/world/entities/effect_view.h"
#include "client/world/map/map_view.h"
#include "client/world/world_camera.h"
#include "platform/scene/camera.h"
#include "shared/protocol/packet_format_exception.h"
#include "tests/client/world/world_fixture.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;
using CombatMessages::Damage;
using CombatMessages::Effect;
using SpellMessages::SpellEffect;

constexpr std::int64_t WolfId = 2;

class WorldMessage : public WorldFixture {
protected:
    WorldMessage() {
        World.EnterSketch({"@"});
        Wolf = World.Spawn(WolfAt(WolfId, {3, 0}));
        Sound::SetListener(SelfTile());
    }

    Strings FloatingTexts() const {
        Strings texts;
        for (const FloatingText& text : World->Floating()) texts.push_back(text.Text);
        return texts;
    }

    Handle<EntityView> Wolf;
};

TEST_F(WorldMessage, ASecondSpawnUpdatesTheLookButNeitherNameNorUndisclosedHealth) {
    // The id is already taken, so this updates the wolf in place and the count stays at two. Look,
    // guild tag and tile are taken over, while name, kind and the full health stay, although the
    // snapshot says 7 percent.
    World.Spawn(EntitySnapshot{.Id = WolfId,
                               .Name = "Other",
                               .Position = {5, 6},
                               .HealthPercent = 7,
                               .Sprite = "mage",
                               .Skull = Skull::Murderer,
                               .Mount = "mount_lobo_lunar",
                               .GuildTag = "ABC"});
    EXPECT_EQ(World->Entities().size(), 2U);
    EXPECT_EQ(Wolf->DisplayName(), "[ABC] " + L10n::T("monster.forest_wolf.name"));
    EXPECT_EQ(Wolf->Kind, EntityKind::Monster);
    EXPECT_EQ(Wolf->HealthText(), "100 / 100  ·  100%");
    EXPECT_EQ(Wolf->SpriteId, "mage");
    EXPECT_EQ(Wolf->Mount, "mount_lobo_lunar");
    EXPECT_EQ(Wolf->Skull, Skull::Murderer);
    EXPECT_EQ(Wolf->WorldPosition(), Vec3(5.5f, -6.5f, 0));

    World.Receive(PvpMessages::EntityMark(WolfId, Skull::None));
    EXPECT_EQ(Wolf->Skull, Skull::None);
}

TEST_F(WorldMessage, WhatCannotApplyChangesNothing) {
    for (const Frame& frame :
         {WorldMessages::EntityDespawn(SelfId), WorldMessages::EntityDespawn(77), LootMessages::CorpseDespawn(77),
          WorldMessages::EntityMove(77, {1, 1}, Direction::East, 100), Effect(EffectKind::Death, 77),
          Effect(EffectKind{99}, WolfId), SpellEffect(77, "spark", WolfId), SpellEffect(SelfId, "no_such", WolfId),
          CombatMessages::AttackEffect(SelfId, 77, "spark"), CombatMessages::AttackEffect(SelfId, WolfId, "../x"),
          CombatMessages::StatsUpdate({})}) {
        World.Receive(frame);
    }
    // Cutting off the last byte makes the frame malformed, and that does throw. The checks below
    // cover this hit too, so nothing of it may be applied before the whole body has been read.
    const Frame damage = Damage(WolfId, SelfId, 5, 95, 100);
    EXPECT_THROW(World->Handle(damage.Body().first(damage.Body().size() - 1)), PacketFormatException);

    EXPECT_EQ(World->Entities().size(), 2U);
    EXPECT_EQ(World->FightLeft(), FightTime{});
    EXPECT_EQ(FloatingTexts(), Strings{});
    EXPECT_EQ(TakeCues(), Strings{});
    EXPECT_EQ(Scene::Find<ProjectileView>(), nullptr);
}

TEST_F(WorldMessage, CombatShowsTextsAndPlaysCues) {
    // Damage names the one hit before the one hitting, which decides between hit and hit_self. A
    // negative amount counts as 0 and a miss, and healing shows a text for the player but not for
    // the wolf.
    const struct {
        Frame Message;
        Strings Texts;
        Strings Cues;
    } cases[] = {
        {Damage(WolfId, SelfId, 12, 1, 3), {"12"}, {"hit"}},
        {Damage(SelfId, WolfId, 7, 93, 100), {"7"}, {"hit_self"}},
        {Damage(SelfId, WolfId, -4, 93, 100), {"0"}, {"miss"}},
        {CombatMessages::Heal(SelfId, 5, 98, 100), {"+5"}, {}},
        {CombatMessages::Heal(WolfId, 5, 1, 3), {}, {}},
        {Effect(EffectKind::LevelUp, SelfId), {L10n::T("ui.game.level_up")}, {"level_up"}},
        {Effect(EffectKind::Dodge, WolfId), {L10n::T("ui.game.dodge")}, {"dodge"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Message));
        World.Receive(c.Message);
        // A text still stands after 1.1 seconds. The 0.2 below puts the next check 2.4 seconds
        // after this message, and by then its text must be gone, or it would turn up among those
        // of the next case.
        App.Advance(1.1);
        EXPECT_EQ(FloatingTexts(), c.Texts);
        EXPECT_EQ(TakeCues(), c.Cues);
        App.Advance(0.2);
    }
    // The last message about the wolf gave it 1 of 3 health, and 33.3 percent is rounded up to 34.
    // A maximum of 0 gives 0 percent instead of a division by zero.
    EXPECT_EQ(Wolf->HealthPercent, 34);
    EXPECT_EQ(World->Self().Hp, 98);
    EXPECT_EQ(Percent(5, 0), 0);
}

TEST_F(WorldMessage, DeathClearsTheTargetWithoutAWordAndReportsThePlayersOwn) {
    int deaths = 0;
    World->SelfDied.Add([&] { ++deaths; });
    World->SetTarget(Wolf.Get());
    // Drains whatever choosing the target has sent, so that the empty list further down proves
    // that losing the target to death sends nothing.
    World.TakeSent();
    EXPECT_TRUE(World->MonsterNear(3));
    EXPECT_FALSE(World->MonsterNear(2));

    World.Receive(Effect(EffectKind::Death, WolfId));
    World.Receive(Effect(EffectKind::Death, SelfId));
    EXPECT_EQ(World->Target(), nullptr);
    EXPECT_FALSE(World->MonsterNear(3));
    EXPECT_EQ(World.TakeSent(), Frames{});
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(TakeCues(), (Strings{"death_monster", "death_self"}));
}

TEST_F(WorldMessage, TheFightTimerFollowsThePlayersOwnFights) {
    World.Spawn(PlayerAt(3, {1, 1}));
    App.Advance(1.234);
    World.Receive(Damage(WolfId, 3, 1, 99, 100));
    EXPECT_EQ(World->FightLeft(), FightTime{});

    // A hit dealt by the player counts 15 seconds even when its target, 77, is unknown.
    // SetFightLeft does not shorten a running time, so 40 holds against the later 5.
    World.Receive(Damage(77, SelfId, 1, 99, 100));
    EXPECT_EQ(World->FightLeft(), (FightTime{15, false}));
    World->SetFightLeft(40);
    World->SetFightLeft(5);
    EXPECT_EQ(World->FightLeft(), (FightTime{40, false}));

    // Being hit by another player raises the time to 60 and sets the flag. HitsDealt stays at 1,
    // as only the hit on 77 was the player's own.
    World.Receive(Damage(SelfId, 3, 1, 99, 100));
    EXPECT_EQ(World->FightLeft(), (FightTime{60, true}));
    EXPECT_EQ(World->HitsDealt(), 1);
    App.Advance(60.1, 0.25);
    EXPECT_EQ(World->FightLeft(), FightTime{});
}

TEST_F(WorldMessage, QuickExperienceGainsMergeAndExpireWhileInputIsBlocked) {
    World->InputBlocked = true;
    // The gains come 0.2 seconds apart and merge into 1,500. The 7 follows 0.4 seconds after the
    // last of them and stands alone, and the 0 shows nothing.
    for (const int amount : {400, 500, 600}) {
        World->ShowXpGain(amount);
        App.Advance(0.2);
    }
    App.Advance(0.2);
    World->ShowXpGain(0);
    World->ShowXpGain(7);
    EXPECT_EQ(FloatingTexts(), (Strings{"+1,500 XP", "+7 XP"}));
    App.Advance(1.8);
    EXPECT_EQ(FloatingTexts(), Strings{"+7 XP"});
}

TEST_F(WorldMessage, EachSpellIsShownInItsOwnWay) {
    ContentStore::Store("Spells/zz.json", AsBytes(R"([{"id": "bare", "name": "n", "effect": "holy"}])"), "");
    SpellCatalog::Clear();
    const struct {
        Frame Message;
        std::string Object;  // Empty for none.
        float X;
        Strings Lines;
        Strings Cues;
    } cases[] = {
        {SpellEffect(SelfId, "triple_shot", WolfId), "projétil aimed_shot", 0.5f, {}, {"bow_power"}},
        {SpellEffect(SelfId, "triple_shot", SelfId), "efeito aimed_shot", 0.5f, {}, {"bow"}},
        {SpellEffect(SelfId, "spark", WolfId), "efeito spark", 3.5f, {"projectile"}, {"bolt"}},
        {SpellEffect(SelfId, "spark", 77), "efeito spark", 0.5f, {}, {"bolt"}},
        {SpellEffect(WolfId, "focus", SelfId), "efeito focus", 3.5f, {}, {"spell_heal"}},
        {SpellEffect(SelfId, "bare", WolfId), "", 0, {"holy"}, {"spell_holy"}},
        {CombatMessages::AttackEffect(WolfId, SelfId, "shadow_bolt"),
         "projétil shadow_bolt",
         3.5f,
         {},
         {"spell_shadow"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Message));
        World.Receive(c.Message);
        const Handle<SceneObject> shown = Scene::Find(c.Object);
        // The place is read before any time passes, so a projectile is still at its shooter: 0.5
        // for the player, 3.5 for the wolf. An effect stands on the target or the caster,
        // depending on the spell, and on the caster when the target is unknown, as 77 is.
        EXPECT_EQ(shown ? shown->Position().X : 0, c.X);
        Strings lines;
        for (const SpellVisual& line : World->SpellVisuals()) lines.push_back(line.Effect);
        EXPECT_EQ(lines, c.Lines);
        EXPECT_EQ(TakeCues(), c.Cues);
        App.Advance(1.2);
        EXPECT_FALSE(shown);
    }
    EXPECT_EQ(World->Self().Facing, Direction::East);
    EXPECT_EQ(Wolf->Facing, Direction::West);
}

using WorldScene = WorldFixture;

TEST_F(WorldScene, TheCameraKeepsWholePixelsOverThePlayer) {
    World.EnterSketch({"@"});
    // The expected scales fit height / 480 rounded to a whole number, with halves going to the
    // even one and 1 as the least: 720 gives 1.5 and so 2, 1200 gives 2.5 and also 2, 1680 gives
    // 3.5 and so 4.
    for (const auto& [height, scale] : {std::pair{200, 1}, {719, 1}, {720, 2}, {1200, 2}, {1440, 3}, {1680, 4}}) {
        App.Resize(1280, height);
        EXPECT_FLOAT_EQ(Camera::Main()->PixelsPerUnit(), 32.0f * scale) << height;
    }

    App.Resize(1280, 720);
    // At height 720 a unit has 64 pixels. 10.51 is pixel 672.64, which snaps to 673, and the
    // camera follows to the same place.
    World->Self().Object().SetPosition({10.51f, -2, 0});
    App.Frame();
    EXPECT_EQ(World->Self().WorldPosition(), Vec3(673.0f / 64, -2, 0));
    EXPECT_EQ(Camera::Main()->Object().Position(), Vec3(673.0f / 64, -2, -10));
    EXPECT_EQ(Camera::Main()->Background, OutsideColor);

    Camera::Main()->Object().Destroy();
    App.Frame();
    App.Tap({900, 300});
}

struct Census {
    long Textures = Texture::LiveCount();
    int Objects = 0;

    Census() {
        Scene::ForEachObject([this](SceneObject&) { ++Objects; });
    }
};

void ExpectSameAs(const Census& first) {
    const Census now;
    EXPECT_EQ(now.Textures, first.Textures);
    EXPECT_EQ(now.Objects, first.Objects);
}

TEST_F(WorldScene, AFailedEntryLeavesNothingBehind) {
    const Census before;
    EXPECT_ANY_THROW(WorldView::Create("nowhere", PlayerAt(SelfId, {}), {}));
    App.Frame();
    ExpectSameAs(before);
}

TEST_F(WorldScene, FiftyEntriesLeaveWhatTheFirstDid) {
    const auto enter = [this] {
        World.Enter({36, 16}, "luar");
        World.Spawn(WolfAt(WolfId, {38, 16}));
        World.Spawn(CorpseAt(9, {37, 17}));
        World.Receive(SpellEffect(SelfId, "spark", WolfId));
        App.Advance(1, 0.25);
    };
    enter();
    EXPECT_TRUE(World->InSafeZone());
    const Census first;
    // Starts at 1 because the first entry is already made. Each entry runs equally long before a
    // count, so anything left of the spell by then is the same in both.
    for (int entry = 1; entry < 50; ++entry) enter();
    ExpectSameAs(first);
}

TEST_F(WorldScene, CrossingLunarisAgainLeavesWhatTheFirstCrossingDid) {
    const RectInt island = World.Enter(TownSquare).Map().Bounds();
    const auto walkTo = [this](int column) {
        const Direction direction = column > SelfTile().X ? Direction::East : Direction::West;
        while (SelfTile().X != column) {
            const Position next = SelfTile().Step(direction);
            World.Receive(WorldMessages::EntityMove(SelfId, next, direction, 250));
            App.Jump(0.25);
        }
    };
    const auto cross = [&] {
        walkTo(island.Right() - 1);
        walkTo(island.X);
        App.Frame(30);
    };
    cross();
    // Both crossings end in the island's first column, so the two counts are taken at the same
    // place even though the first walk began in the town square.
    const Census first;
    cross();
    ExpectSameAs(first);
}

}  // namespace
}  // namespace Tessaril::Testing
