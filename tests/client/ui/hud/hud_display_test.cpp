/*
 * Checks what the play screen draws by staging a world, letting the app run for a frame or a set
 * time, then reading back the drawn texts and pixels. The fixtures share one running game, so each
 * test changes the world, player, notices or panels directly or through server messages, and what
 * it sees depends on a frame being drawn after the change. Several tests go through states in
 * sequence, each building on the last, so the order of their steps matters. The tutorial tests
 * also follow progress through the stored preferences, which outlive a restart of the game.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "client/content/spell_catalog.h"
#include "client/ui/hud/world_overlay.h"
#include "client/world/floating_texts.h"
#include "client/world/spell_effects.h"
#include "platform/app/time.h"
#include "platform/storage/preferences.h"
#include "tests/client/ui/hud/hud_fixture.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;

constexpr Vec2 FirstStatusIcon{564, 586};

class HudDisplay : public HudFixture {
protected:
    /// The lines of the picture that begin with `start`, from the top.
    std::vector<std::string> Lines(std::string_view start) const {
        // A sorted copy, since the order of drawing is not the order on screen. The stable sort
        // keeps texts at the same height in the order they were drawn.
        std::vector<Gui::DrawnText> texts(App.Texts().begin(), App.Texts().end());
        std::ranges::stable_sort(texts, {}, [](const Gui::DrawnText& text) { return text.Area.Y; });
        std::vector<std::string> lines;
        for (const Gui::DrawnText& text : texts) {
            if (text.Text.starts_with(start)) lines.push_back(text.Text);
        }
        return lines;
    }

    /// A fight outside the town's gate, with every piece of the display up.
    void StageFight() {
        Travel(OutsideTheGate);
        Spawn(WolfAt, 2, 3, 1);
        Spawn(WolfAt, 3, -3, 2);
        EntityView& rival = Spawn(PlayerAt, 4, 1, -2);
        rival.Skull = Skull::Aggressor;
        rival.GuildTag = "MOON";
        rival.ChatText = "Anyone for the wolves by the old stone circle?";
        // Bubbles fade with age, so the chat line needs a fresh time to show at all.
        rival.ChatAt = Time::Now();
        World->Mode = CombatMode::Combat;
        World->SetTarget(&rival);
        World.Receive(CombatMessages::Damage(2, SelfId, 37, 40, 100));
        World->ShowXpGain(1250);

        Player.Info->Premium = true;
        Player.Info->Plan = PremiumPlan::Meia;
        Player.OnPvpStatus({CombatMode::Combat, CombatMode::Aggressive, 10, Skull::Murderer, 60, 8});
        Player.OnFoodStatus({"bread", 20, 125'000});
        Player.OnSpellCast(*SpellCatalog::Get("heal_light"));
        Player.NearbyLoot = {{"gold", 12}, {"potion_health_small", 2}, {"sword_rusty", 1, Rarity::Uncommon}};
        // Durations are in milliseconds: 20 s and 9 s, long enough for both icons to outlast the
        // quarter second below.
        Panels->Buffs.OnStatus({{"iron_skin", 20'000, {{"defense", 12}}}, {"web", 9000, {{"moveSpeed", -0.2}}}});
        App.Advance(0.25);
    }
};

using Strings = std::vector<std::string>;

// Takes the screen through one crowded state after another and checks the readability of each
// under its own name. States carry over unless they are undone, so each block first clears what
// would lie over the next.
TEST_F(HudDisplay, EveryPieceIsReadable) {
    Travel(TownSquare);
    World.Spawn(CorpseAt(20, Near(1, 1)));
    GameSettings::SetShowDebugLine(true);
    Notices.ShowBanner("The server restarts in five minutes. Find a safe place, and finish your trades.");
    Notices.ShowDeath();
    Tap(200, 96);
    // The figures agree with each other: 3,000 less the 1,200 gained leaves 1,800.
    EXPECT_TRUE(App.Shows(L10n::T("ui.xp.detail", "1,200", "3,000", "1,800", 13, "5,200")));
    ExpectReadableEverywhere("hud-town");

    // Fresh notices take away the banner and the death notice raised above.
    Notices = {};
    Panels->Loot = {20, "monster.forest_wolf.name", std::vector<LootItem>(7, {"wolf_pelt", 12, Rarity::Rare})};
    ExpectReadableEverywhere("hud-loot");
    Panels->ConfirmAggressive = true;
    Panels->Loot.reset();
    ExpectReadableEverywhere("hud-confirm");
    Panels->ConfirmAggressive = false;
    Player.Info->SubclassOptions = {"mage_necromancer", "mage_druid"};
    ExpectReadableEverywhere("hud-subclass");
    Panels->SubclassLater = true;

    StageFight();
    App.Tap(FirstStatusIcon);
    ExpectReadableEverywhere("hud-fight");
}

// The hotbar's mana plates and the corpse's stack counts share one style, which whichever of them draws first makes.
TEST_F(HudDisplay, CountsTakeTheStyleOfWhicheverCountIsDrawnFirst) {
    // Finds a count by its text and the width of its area, since the text alone might match
    // something else: 70 is the corpse's count, 30 a mana plate. A miss is reported and gives an
    // empty text, so the test runs on to its other checks.
    const auto shown = [this](std::string_view text, float width) {
        for (const Gui::DrawnText& drawn : App.Texts()) {
            if (drawn.Text == text && drawn.Area.Width == width) return drawn;
        }
        ADD_FAILURE() << text << " is not shown";
        return Gui::DrawnText{};
    };
    // Alignment is judged by where the letters fell (Bounds) within the room they were given
    // (Area), to within a pixel.
    const auto centred = [](const Gui::DrawnText& text) {
        return std::abs(text.Bounds.Center().X - text.Area.Center().X) < 1;
    };
    const auto rightAligned = [](const Gui::DrawnText& text) {
        return std::abs(text.Bounds.Right() - text.Area.Right()) < 1;
    };
    const auto openCorpse = [this] {
        World.Spawn(CorpseAt(20, Near(1, 0)));
        Panels->Loot = {20, "monster.forest_wolf.name", {{"wolf_pelt", 12}}};
        App.Frame();
    };

    // In play the tray is drawn before any dialogue.
    openCorpse();
    // The mana plate came first, so the corpse's count takes its style: centred, at 12 points.
    const Gui::DrawnText byTray = shown("×12", 70);
    EXPECT_TRUE(centred(byTray));
    EXPECT_TRUE(centred(shown("18", 30)));

    // Without a spell on the tray, the corpse's count is the first.
    const std::vector<std::string> spells = std::exchange(Player.Info->KnownSpells, {});
    // A style once made stays in use, so only a restart lets the corpse's count be the one that
    // makes it.
    RestartGame();
    openCorpse();
    const Gui::DrawnText byCorpse = shown("×12", 70);
    EXPECT_TRUE(rightAligned(byCorpse));
    EXPECT_GT(byCorpse.Bounds.Width, byTray.Bounds.Width) << "13 points, not 12";

    // Bringing the spells back does not make the style again: the mana plate now takes the
    // corpse's right alignment.
    Player.Info->KnownSpells = spells;
    Panels->Hotbar.Load(1, spells, false);
    App.Frame();
    EXPECT_TRUE(rightAligned(shown("18", 30)));
}

// With the star and the skull both shown, the skull sits where the name would end.
TEST_F(HudDisplay, APlateWithBothMarksNarrowsTheName) {
    // Comes to 290. The name starts at 110 and is normally 196 wide, so it would end at 306, 16
    // past the skull's left edge; with the skull shown it has 180 at most.
    constexpr float SkullLeft = 8 + 340 - 34 - 24;
    World->Self().Name = "Bartholomew Stonehearth of the Northern Reach";
    Player.Info->Premium = true;
    const auto name = [this] {
        App.Frame();
        for (const Gui::DrawnText& text : App.Texts()) {
            // The left edge picks out the plate's own line, in case the same name is drawn
            // elsewhere.
            if (text.Text.starts_with("Bartholomew") && text.Area.X == 8 + 102) return text;
        }
        ADD_FAILURE() << "the plate shows no name";
        return Gui::DrawnText{};
    };
    EXPECT_EQ(name().Area.Right(), 8 + 102 + 196) << "the star alone leaves the name its width";

    Player.OnPvpStatus(
        {.Mode = CombatMode::Combat, .PendingMode = CombatMode::Combat, .Skull = Skull::Murderer, .SkullSeconds = 60});
    const Gui::DrawnText squeezed = name();
    EXPECT_LE(squeezed.Area.Right(), SkullLeft);
    // The area alone could be narrowed while the letters still ran out of it, so both are checked.
    EXPECT_LE(squeezed.Bounds.Right(), SkullLeft);
}

// Titles from the server's figures may be long: they shrink, and past the smallest size end in "…", rather than
// being cut off at the header's edge.
TEST_F(HudDisplay, AWindowTitleShrinksAndThenEndsInAnEllipsis) {
    const auto title = [this] {
        App.Frame();
        for (const Gui::DrawnText& text : App.Texts()) {
            if (text.Text.starts_with(L10n::T("ui.inventory.title"))) return text;
        }
        ADD_FAILURE() << "the bag's title is not shown";
        return Gui::DrawnText{};
    };
    // Taken before the figures grow, as the measure for the shrunken title.
    const float usual = title().Bounds.Height;

    // Weights are in hundredths: 8880 reads 88.8 and 1'000'000 reads 10000, with no trailing
    // zeros.
    Player.Inventory->WeightCenti = 8880;
    Player.Inventory->CapacityCenti = 1'000'000;
    const Gui::DrawnText shrunk = title();
    EXPECT_EQ(shrunk.Text, L10n::T("ui.inventory.title") + "  88.8/10000");
    EXPECT_LT(shrunk.Bounds.Height, usual);
    EXPECT_FALSE(shrunk.Overflows || shrunk.CutOff);

    // Both figures become 2,147,483,647 hundredths, over 21 million each, too long even for the
    // smallest size.
    Player.Inventory->WeightCenti = Player.Inventory->CapacityCenti = std::numeric_limits<std::int32_t>::max();
    const Gui::DrawnText shortened = title();
    EXPECT_TRUE(shortened.Text.ends_with("…")) << shortened.Text;
    EXPECT_FALSE(shortened.Overflows || shortened.CutOff);
}

// Fills names, chat, figures, lists and enums with extreme values at once. Passing means mostly
// that drawing survives them, with a few texts checked for sensible fallbacks.
TEST_F(HudDisplay, NothingFromTheServerBreaksIt) {
    constexpr auto Most = std::numeric_limits<std::int64_t>::max();
    constexpr int MostInt = std::numeric_limits<int>::max();
    const std::string endless(60'000, 'W');
    EntityView& stranger = Spawn(PlayerAt, 2, 1, 0);
    stranger.Name = stranger.ChatText = World->Self().Name = endless;
    stranger.ChatAt = Time::Now();
    stranger.Skull = Skull{200};
    World->Mode = CombatMode::Aggressive;
    World->SetTarget(&stranger);

    // The values are given by position, so a change in the order of the fields would silently
    // shift them. The negative extremes are -Most rather than the type's minimum, which has no
    // positive counterpart.
    Player.Stats = {MostInt, Most, -Most, -Most, MostInt, 0, -MostInt, MostInt, -Most};
    Player.Info = {endless, {}, Strings(255, endless), true, PremiumPlan{77}};
    Player.Inventory->BackpackSlots = 255;
    Player.OnPvpStatus({.Mode = CombatMode{9}, .PendingMode = CombatMode{9}});
    Player.NearbyLoot.assign(255, {endless, MostInt, Rarity{99}});
    Panels->Buffs.OnStatus({{endless, MostInt, {{endless, 1e300}}}});
    Notices.Toast(endless);
    Notices.ShowBanner(endless);
    App.Tap(FirstStatusIcon);
    Tap(300, 96);

    EXPECT_TRUE(ShowsKey("ui.common.unknown"));
    // However absurd the experience figures, the bar's text still gets 100 and 0.
    EXPECT_TRUE(App.Shows(L10n::T("ui.xp.bar", 100, 0)));
    Panels->MenuOpen = Panels->DevOpen = true;
    ExpectSurvivesTinyScreens();
}

TEST_F(HudDisplay, CrowdedNamesMoveUpOrGiveWayToTheTarget) {
    for (const int id : {2, 3, 4}) Spawn(PlayerAt, id, 4, 0).Name = Text::Concat("Twin", id);
    App.Frame();
    // All three stand on one tile. Twin2 keeps its place, Twin3 moves up above it, and Twin4 finds
    // no room and is left out.
    EXPECT_EQ(Lines("Twin"), (Strings{"Twin3", "Twin2"}));

    World->SetTarget(World->Entities().Find(4));
    App.Frame();
    // The target now takes the lowest place, Twin2 moves up and Twin3 gives way.
    EXPECT_EQ(Lines("Twin"), (Strings{"Twin4", "Twin2", "Twin4"})) << "the first is in the target frame";

    GameSettings::SetShowNames(false);
    App.Frame();
    EXPECT_EQ(Lines("Twin"), Strings{"Twin4"});
}

TEST_F(HudDisplay, BubblesFadeAndDamageNumbersCanBeHidden) {
    EntityView& speaker = Spawn(PlayerAt, 2, 2, 0);
    speaker.ChatText = "Well met";
    speaker.ChatAt = Time::Now();
    // The bubble is half faded at 5.5 s and gone by 6.1 s.
    App.Advance(5.5);
    EXPECT_NEAR(App.FindText("Well met").value().Tint.A, 0.5f, 0.01f);
    App.Advance(0.6);
    EXPECT_FALSE(App.Shows("Well met"));

    World.Receive(CombatMessages::Damage(2, SelfId, 77, 23, 100));
    World.Receive(CombatMessages::Effect(EffectKind::Dodge, 2));
    App.Frame();
    EXPECT_TRUE(App.Shows("77"));
    GameSettings::SetShowDamageNumbers(false);
    App.Frame();
    EXPECT_FALSE(App.Shows("77"));
    // The setting hides the numbers only; a word such as the dodge stays.
    EXPECT_TRUE(ShowsKey("ui.game.dodge"));
}

TEST_F(HudDisplay, TheExperiencePillIsTwoWholeDiscsAndAMiddle) {
    // One layer of the pill's backing over what lies below, channel by channel.
    using Rgb = std::array<float, 3>;
    // A backing of 72% opacity. A red of 200 below becomes 0.72 * 31 + 0.28 * 200 = 78 under one
    // layer and about 44 under two, so the layers can be counted from a pixel.
    const auto over = [](Rgb below) {
        const Rgb backing{31, 15, 56};
        for (int i = 0; i < 3; ++i) below[i] = 0.72f * backing[i] + 0.28f * below[i];
        return below;
    };
    const auto rgb = [](Color32 pixel) { return Rgb{float(pixel.R), float(pixel.G), float(pixel.B)}; };
    const auto expectNear = [](Rgb pixel, Rgb expected) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(pixel[i], expected[i], 4) << "channel " << i;
    };

    // On the pale stones of the square. Halfway through its life the pill stands still at its full size, and its top
    // row holds no letter.
    Travel(TownSquare);
    World->ShowXpGain(1250);
    App.Advance(0.4 * XpTextSeconds);
    const Rect pill = App.FindText("+1,250 XP").value().Area;
    const int top = RoundToInt(pill.Y + 3);
    // With a disc as wide as the pill is high, this point lies 0.2 of the height right of the
    // disc's centre. The disc's rim is there only about 0.04 of the height below the top, so the
    // row 3 pixels down is inside both the disc and the middle.
    const int underDisc = RoundToInt(pill.X + 0.7f * pill.Height);
    const int middle = RoundToInt(pill.Center().X);
    const Rgb discAndMiddle = rgb(App.Pixel(underDisc, top));
    const Rgb middleOnly = rgb(App.Pixel(middle, top));

    // 1.1 lifetimes have now passed, so the same pixels show the bare ground that the expected
    // colours are worked out from.
    App.Advance(0.7 * XpTextSeconds);
    // Stops the test if the pill is still up, since the ground could not be read through it.
    ASSERT_FALSE(App.Shows("XP"));
    expectNear(discAndMiddle, over(over(rgb(App.Pixel(underDisc, top)))));
    expectNear(middleOnly, over(rgb(App.Pixel(middle, top))));
}

// A projectile swells only if its two ends all but coincide: 0.000003 apart counts as the same
// place, 0.0001 does not, and a difference in height alone is enough to make it fly. Heals and
// area effects swell even with the target 5 away.
TEST(SpellVisuals, SwellInPlaceWhenTheyHaveNowhereToGo) {
    const struct {
        Vec3 To;
        const char* Effect;
        bool Swells;
    } cases[] = {
        {{10, -20, 0}, "projectile", true},
        {{10.000003f, -20, 0}, "projectile", true},
        {{10, -20.0001f, 0}, "projectile", false},
        {{10, -20, 1}, "projectile", false},
        {{15, -20, 0}, "heal", true},
        {{15, -20, 0}, "area", true},
    };
    for (const auto& [to, effect, swells] : cases) {
        EXPECT_EQ(SwellsInPlace({.From = {10, -20, 0}, .To = to, .Effect = effect}), swells)
            << effect << " to " << to.X << ", " << to.Y << ", " << to.Z;
    }
}

TEST_F(HudDisplay, ExitsAreMarkedOnlyNearby) {
    App.Resize(2400, 1080);
    Travel({572, 546});
    EXPECT_TRUE(ShowsKey("ui.exit.down"));

    // Sketches a row with the player at "@" and the exit at "X": 14 gives 13 dots between them.
    // The distance must be at least 1, or the length of the dots would be negative.
    const auto marked = [this](int tilesAway) {
        Hud->EnterWorld(World.EnterSketch({"@" + std::string(tilesAway - 1, '.') + "X"}));
        // Very wide, so that the distance to the exit decides and not the edge of the screen.
        App.Resize(4000, 720);
        return ShowsKey("ui.exit.up");
    };
    EXPECT_TRUE(marked(14));
    EXPECT_FALSE(marked(15));
}

TEST_F(HudDisplay, ToastsQueueAndExpire) {
    for (const char* text : {"toast 1", "toast 2", "toast 3", "toast 4", "toast 5"}) Notices.Toast(text);
    App.Advance(3);
    // Repeating a toast that is still up adds no second line but renews its time.
    Notices.Toast("toast 5");
    App.Frame();
    // Four are shown at most: the fifth pushed out the oldest.
    EXPECT_EQ(Lines("toast"), (Strings{"toast 2", "toast 3", "toast 4", "toast 5"}));
    App.Advance(1.1);
    // Toasts 2 to 4 are past 4 s and gone, while the renewed one is little more than 1 s old.
    EXPECT_EQ(Lines("toast"), Strings{"toast 5"});

    Panels->Chat.OpenInput();
    App.Frame();
    EXPECT_LT(App.FindText("toast 5").value().Area.Bottom(), Panels->Chat.Top());
}

TEST_F(HudDisplay, AToastTooLongForOneLineIsNeitherShrunkNorCut) {
    const std::string longer =
        "The guild hall's doors stay shut until the siege is over; come back when the horns of the watch fall silent.";
    Notices.Toast("toast 1");
    Notices.Toast(longer);
    App.Frame();

    const Gui::DrawnText older = App.FindText("toast 1").value();
    EXPECT_EQ(older.Area, Rect(Width() / 2 - 300, older.Area.Y, 600, 28));
    const std::optional<Gui::DrawnText> newer = App.FindText(longer);
    // Must hold before the value is read below.
    ASSERT_TRUE(newer);
    EXPECT_FALSE(newer->Overflows || newer->CutOff);
    EXPECT_NEAR(newer->Bounds.Height, 2 * older.Bounds.Height, 2) << "two lines of the same size";
    EXPECT_EQ(newer->Area.Y, older.Area.Bottom() + 2) << "it takes the room it needs below the older one";
    ExpectReadable();
}

TEST_F(HudDisplay, BannerDeathAndFadeGoByThemselves) {
    EXPECT_FALSE(ShowsKey("ui.game.died"));
    const auto joystick = [this] { return App.Pixel(126, 593); };
    // A pixel of the joystick stands for the whole picture under the fade, so its usual colour is
    // taken before any notice is up.
    const Color32 lit = joystick();
    Notices.ShowBanner("Hear ye");
    Notices.ShowDeath();
    Notices.StartFade(2);

    // Black at 0.35 s, half lifted at 1.2 s, and at 6.9 s both the fade and the death notice are
    // over. The banner is still at full strength then and gone by 8.1 s.
    App.Advance(0.35);
    EXPECT_EQ(joystick(), (Color32{0, 0, 0, 255}));
    App.Advance(0.85);
    EXPECT_NEAR(joystick().G, lit.G / 2.0, 1.5);
    EXPECT_TRUE(ShowsKey("ui.game.died"));
    App.Advance(5.7);
    EXPECT_EQ(joystick(), lit);
    EXPECT_FALSE(ShowsKey("ui.game.died"));
    EXPECT_EQ(App.FindText("Hear ye").value().Tint.A, 1);
    App.Advance(1.2);
    EXPECT_FALSE(App.Shows("Hear ye"));
}

TEST_F(HudDisplay, AHeldStatusIconExplainsItself) {
    Panels->Buffs.OnStatus({{"web", 65'000, {{"moveSpeed", -0.2}, {"attack", 4.5}}}, {"gift", 1500}});
    App.Frame();
    // 65 s reads as minutes and seconds, and 1.5 s is rounded up to 2 s.
    EXPECT_TRUE(App.FindText("1:05") && App.FindText("2 s"));

    App.Press(FirstStatusIcon);
    // Holding keeps the explanation up for as long as the finger stays. Meanwhile the gift runs
    // out, and the web has just under 60 s left, which reads "1 min".
    App.Advance(5.1);
    EXPECT_EQ(Panels->Buffs.Count(false), 1);
    EXPECT_TRUE(ShowsKey("ui.buff.slowed"));
    // Effects keep the order they came in: the share -0.2 becomes −20%, while the flat 4.5 shows
    // as +4.
    EXPECT_TRUE(App.Shows(Text::Concat(L10n::T("ui.stat.moveSpeed"), " −20%\n", L10n::T("ui.stat.attack"), " +4\n",
                                       L10n::T("ui.buff.left", "1 min"))));
    App.Release();
    // After the release the explanation lingers: still there at 1.4 s, gone by 1.6 s.
    App.Advance(1.4);
    EXPECT_TRUE(ShowsKey("ui.buff.slowed"));
    App.Advance(0.2);
    EXPECT_FALSE(ShowsKey("ui.buff.slowed"));
}

TEST_F(HudDisplay, BehindAWindowTheHotbarFadesAsTheRoundButtonsDo) {
    // On the ring of the first spell, beside the rune and below the inventory window.
    const auto ring = [this] {
        // The sum of the three channels serves as brightness, so any darkening counts whatever the
        // hue.
        const Color32 pixel = App.Pixel(RoundToInt(SpellSlot(0).X + 29), RoundToInt(SpellSlot(0).Y));
        return pixel.R + pixel.G + pixel.B;
    };
    const auto button = [this] {
        const Color32 pixel = App.Pixel(RoundToInt(AttackButton.X + 60), RoundToInt(AttackButton.Y));
        return pixel.R + pixel.G + pixel.B;
    };
    App.Frame();
    const int ringShown = ring();
    const int buttonShown = button();

    Panels->Inventory.Open = true;
    App.Frame();
    // Both must lose over a quarter of their brightness, each measured against itself before the
    // window opened.
    EXPECT_LT(button(), buttonShown * 3 / 4);
    EXPECT_LT(ring(), ringShown * 3 / 4);
}

class TutorialHints : public HudFixture {
protected:
    static constexpr std::string_view Key = "tutorial.host.1.Hero1";

    // The fallback tells a key never written from one holding an empty list.
    static std::string Stored() { return Preferences::GetString(Key, "nothing"); }

    /// The step whose hint shows after a frame, or "".
    std::string Hint() {
        // Draws first, so that the answer reflects what the caller has just changed. If several
        // hints showed, the earliest in this list would be given.
        App.Frame();
        for (const char* step : {"move", "potion", "attack", "loot", "spell", "bag"}) {
            if (ShowsKey(Text::Concat("tutorial.", step))) return step;
        }
        return "";
    }

    void Walk(int tiles) {
        for (int step = 0; step < tiles; ++step) {
            // Each tile is its own message and frame, so the steps are seen one by one rather than
            // as a single jump.
            World.Receive(WorldMessages::EntityMove(SelfId, Near(0, 1), Direction::South, 0));
            App.Frame();
        }
    }
};

TEST_F(TutorialHints, LeadThroughEveryStep) {
    Panels->Tutorial.Begin(Key, 1);
    EXPECT_EQ(Hint(), "move");
    // Beginning writes an empty list at once, so this is not "nothing".
    EXPECT_EQ(Stored(), "");
    ExpectReadableEverywhere("hud-hint-move");
    Spawn(WolfAt, 2, 1, 4);
    Walk(3);
    EXPECT_EQ(Hint(), "move");
    // The fourth step completes the hint; three were not enough. The wolf nearby then brings up
    // the attack.
    Walk(1);
    EXPECT_EQ(Hint(), "attack");

    // Low health calls for the potion hint, but that has to wait until the damage message
    // completes the attack.
    Player.Stats.Hp = 100;
    EXPECT_EQ(Hint(), "attack") << "a hint stays until it is done";
    World.Receive(CombatMessages::Damage(2, SelfId, 10, 90, 100));
    EXPECT_EQ(Hint(), "potion");
    App.Tap(PotionButton);
    EXPECT_EQ(Hint(), "spell");
    App.Tap(SpellSlot(0));
    // Steps are stored in the order they were done, which need not be the order of the list in
    // Hint().
    EXPECT_EQ(Stored(), "Move,Attack,Potion,Spell");

    RestartGame();
    Panels->Tutorial.Begin(Key, 5);
    // The stored steps are taken up again, and nothing is shown until a corpse gives the loot hint
    // its occasion.
    EXPECT_EQ(Hint(), "");
    World.Spawn(CorpseAt(20, Near(1, 0)));
    EXPECT_EQ(Hint(), "loot");
    App.Tap(LootButton);
    EXPECT_EQ(Hint(), "bag");
    ExpectReadableEverywhere("hud-hint-bag");

    Panels->MenuOpen = true;
    // An open menu hides the hint without completing it.
    EXPECT_EQ(Hint(), "");
    Panels->MenuOpen = false;
    App.Tap(TopButton(1));
    // With the last step done, "all" replaces the list of names.
    EXPECT_EQ(Stored(), "all");
}

TEST_F(TutorialHints, TheSkipLinkWorksWhereItLiesOverButtons) {
    Preferences::SetString(Key, "Move,Dance,Move");
    Panels->Tutorial.Begin(Key, 1);
    // Beginning tidies the stored list: the unknown step and the repeated one are dropped.
    EXPECT_EQ(Stored(), "Move");
    Spawn(WolfAt, 2, 1, 0);
    EXPECT_EQ(Hint(), "attack");

    TapKey("tutorial.skip");
    EXPECT_EQ(Hint(), "");
    EXPECT_EQ(Stored(), "all");
    // The tap went to the link alone: no button beneath it sent anything to the server.
    EXPECT_EQ(Sent(), Frames{});
}

TEST_F(TutorialHints, AVeteranNeverSeesThem) {
    // With nothing stored, beginning at 3 marks every step as done. The 5 in the first test still
    // gave hints because progress had already been stored.
    Panels->Tutorial.Begin(Key, 3);
    EXPECT_EQ(Hint(), "");
    EXPECT_EQ(Stored(), "all");
}

}  // namespace
}  // namespace Tessaril::Testing
