/*
 * Plays the in-game display by tapping and dragging at screen points, and compares the messages it
 * sends with the expected ones. The fixture supplies a world, a player and the panels, and tests
 * change these directly or feed in server messages. Sent returns the messages since it was last
 * called, so a bare call throws away what the setup caused. Many tests guard the order in which
 * presses are handed out: the topmost window first, then the display, and the world last.
 */
#include "client/content/item_catalog.h"
#include "client/content/spell_catalog.h"
#include "platform/gui/scopes.h"
#include "shared/protocol/friend_messages.h"
#include "shared/protocol/messages.h"
#include "shared/protocol/party_messages.h"
#include "shared/world/movement_rules.h"
#include "tests/client/ui/hud/hud_fixture.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;

class HudControls : public HudFixture {
protected:
    /// The world point that shows at `point` gets a wolf, which a press that came through would target.
    void HideWolfUnder(Vec2 point) {
        // The size of a tile is measured from two neighbouring world points, so this also works
        // after the screen is resized.
        const Vec2 origin = TestWorld::OnScreen(Near(0, 0));
        const float tile = TestWorld::OnScreen(Near(1, 0)).X - origin.X;
        Spawn(WolfAt, 50, RoundToInt((point.X - origin.X) / tile), RoundToInt((point.Y - origin.Y) / tile));
    }

    Vec2 TitleOf(std::string_view key) const {
        for (const Gui::DrawnText& text : App.Texts()) {
            // A title is followed by a space and further text, as in the battle list's "(6)", so
            // only its beginning is compared.
            if (text.Text.starts_with(L10n::T(key) + " ")) return text.Area.Origin();
        }
        // The test fails here but goes on with a zero point, so later failures may just follow
        // from this one.
        ADD_FAILURE() << key << " is not shown";
        return {};
    }
};

TEST_F(HudControls, APressOnTheDisplayNeverReachesTheWorld) {
    Travel(OutsideTheGate);
    // The loot window and the status row need something to show, or the presses on them would hit
    // bare ground.
    Player.NearbyLoot = {{"gold", 12}};
    Panels->Buffs.OnStatus({{"iron_skin", 600'000}});
    const std::pair<const char*, Vec2> places[] = {
        {"plate", {60, 50}},      {"mode", ModeButton},  {"bag window", {150, 340}}, {"loot window", {150, 440}},
        {"battle", {1100, 345}},  {"tray", {545, 669}},  {"status", {564, 586}},     {"potion", PotionButton},
        {"minimap", {1170, 200}}, {"menu", TopButton(0)}};
    for (const auto& [name, point] : places) {
        SCOPED_TRACE(name);
        HideWolfUnder(point);
        // The press is held while the joystick is checked, because letting go would end it and
        // hide a mistake.
        App.Press(point);
        EXPECT_FALSE(World->Input.JoystickActive());
        App.Release();
        EXPECT_EQ(World->Target(), nullptr);
        // Several of these presses open a window, which would cover the next place.
        Panels->CloseAllPanels(Send);
    }

    // Proves that the hidden wolf can be targeted at all. Otherwise the loop above would pass even
    // if no press ever reached the world.
    HideWolfUnder({450, 300});
    App.Tap({450, 300});
    EXPECT_NE(World->Target(), nullptr) << "beside the display the same press does reach it";

    // The rectangles are kept in pixels.
    World->SetTarget(nullptr);
    App.Resize(2400, 1080);
    HideWolfUnder({480, 130});
    App.Tap({480, 130});
    EXPECT_EQ(World->Target(), nullptr);
}

TEST_F(HudControls, UnderAWindowOnlyTheTargetFrameReacts) {
    Travel(OutsideTheGate);
    World->SetTarget(&Spawn(WolfAt, 2, 1, 0));
    Spawn(WolfAt, 3, -7, 2);
    Player.NearbyLoot = {{"gold", 12}};
    // Typing must end by itself once a window is open.
    Panels->Chat.OpenInput();
    Panels->ConfirmAggressive = true;
    App.Frame();
    // Throws away what the setup sent, so the comparison after the taps starts from nothing.
    Sent();
    EXPECT_FALSE(Panels->Chat.Typing());

    for (const Vec2 point : {AttackButton, PotionButton, ManaButton, SwitchButton, EatButton, ModeButton, SpellSlot(0),
                             SpellSlot(5), TopButton(0), TopButton(1), TopButton(3), Vec2(1170, 200), Vec2(1150, 405),
                             Vec2(30, 240), Vec2(30, 445), TestWorld::OnScreen(Near(-5, 3))}) {
        App.Tap(point);
    }
    EXPECT_EQ(Sent(), Frames{});
    // The question counts as an open panel, so it is put away before checking that the taps opened
    // nothing else.
    Panels->ConfirmAggressive = false;
    EXPECT_FALSE(Panels->AnyPanelOpen() || Panels->Chat.Typing());

    Panels->ConfirmAggressive = true;
    App.TapText("×");
    // The cross on the target frame gives up the target, which is sent as an attack on 0.
    EXPECT_EQ(Sent(), Frames{CombatMessages::Attack(0)});
}

TEST_F(HudControls, TheWorldWaitsForWindowsTheSubclassChoiceAndReconnection) {
    Travel(OutsideTheGate);
    // InputBlocked is only brought up to date while a frame is drawn, so one has to pass before it
    // is read.
    const auto blocked = [this] {
        App.Frame();
        return World->InputBlocked;
    };
    EXPECT_FALSE(blocked());
    Reconnecting = true;
    EXPECT_TRUE(blocked());
    Reconnecting = false;

    Player.Info->SubclassOptions = {"mage_necromancer", "mage_druid"};
    EXPECT_TRUE(blocked());
    TapKey("class.mage_druid.name");
    EXPECT_EQ(Sent(), Frames{SpellMessages::ChooseSubclass("mage_druid")});
    // Choosing sends a request but leaves the question up, so it can still be put off afterwards.
    TapKey("subclass.later");
    EXPECT_FALSE(blocked());

    // Goes through the flags one by one, so a window that fails to block the world or to close
    // shows up on its own.
    for (bool* open : {&Panels->MenuOpen, &Panels->DevOpen, &Panels->ConfirmAggressive, &Panels->Inventory.Open,
                       &Panels->SpellBook.Open, &Panels->Character.Open, &Panels->Journal.Open, &Panels->Events.Open,
                       &Panels->Minimap.BigOpen, &Panels->Settings.Open, &Panels->Friends.Open, &Panels->Guild.Open}) {
        *open = true;
        EXPECT_TRUE(blocked());
        Panels->CloseAllPanels(Send);
        EXPECT_FALSE(blocked());
    }
}

TEST_F(HudControls, ClosingEverythingEndsAConversationAndLeavingDoesSoSilently) {
    // These four windows are open while they hold content from the server, so they are opened by
    // giving them some.
    const auto openTraders = [this] {
        Panels->Dialog.SetCurrent(NpcDialog{.NpcId = 7, .TextKey = "npc.priest.welcome"});
        Panels->Shop.SetCurrent(ShopView{});
        Panels->Depot.SetCurrent(DepotView{});
        Panels->Travel.SetCurrent(TravelView{});
        App.Frame();
    };
    openTraders();
    Panels->CloseAllPanels(Send);
    EXPECT_FALSE(Panels->AnyPanelOpen());
    // Four windows close, but the server is told once.
    EXPECT_EQ(Sent().size(), 1U);

    openTraders();
    // Reset is given no way to send, unlike CloseAllPanels, as the player is leaving anyway.
    Panels->Reset();
    EXPECT_FALSE(Panels->AnyPanelOpen());
    EXPECT_EQ(Sent(), Frames{});
}

TEST_F(HudControls, TopButtonsOpenTheirWindows) {
    for (int place = 0; const bool* open : {&Panels->MenuOpen, &Panels->Inventory.Open, &Panels->SpellBook.Open}) {
        App.Tap(TopButton(place++));
        EXPECT_TRUE(*open) << place;
        Panels->CloseAllPanels(Send);
    }
    App.Tap(TopButton(3));
    EXPECT_TRUE(Panels->Chat.Typing());
    // The chat is still being typed in here, and it does not keep the top buttons from working.
    App.Tap(TopButton(4));
    EXPECT_TRUE(Panels->Journal.Open);
}

TEST_F(HudControls, TheMountButtonMakesWayForTheEventsButton) {
    Travel(OutsideTheGate);
    const Frame mount = WorldMessages::SetMount(true, MovementRules::DefaultMount);
    // Without a plan there is no mount button in this place.
    App.Tap(TopButton(5));
    EXPECT_EQ(Sent(), Frames{});

    Player.Info->Plan = PremiumPlan::Crescente;
    App.Tap(TopButton(5));
    EXPECT_EQ(Sent(), Frames{mount});

    Panels->Events.SetEvents({{.Id = "harvest"}});
    // The events button has taken place 5 and moved the mount to 6. The mount is tapped first
    // because the events window would then be in the way.
    App.Tap(TopButton(6));
    App.Tap(TopButton(5));
    EXPECT_EQ(Sent(), Frames{mount});
    EXPECT_TRUE(Panels->Events.Open);

    // The place an event points to is marked on the big map, with a short notice.
    Panels->Events.GoTo.Raise(410, 547);
    App.Frame();
    EXPECT_TRUE(Panels->Minimap.BigOpen && ShowsKey("ui.event.marked"));
    EXPECT_EQ(Panels->Minimap.Pin, (Vec2Int{410, 547}));
}

TEST_F(HudControls, SupplyButtonsUseTheFirstItemOfTheirKind) {
    EXPECT_TRUE(App.FindText("7")) << "both stacks of health potions";
    for (const Vec2 button : {PotionButton, ManaButton, EatButton}) App.Tap(button);
    // These are the calls behind the keys, and they must send the same as the buttons. No loot is
    // near, so the last one eats.
    Hud->UsePotion();
    Hud->UseManaPotion();
    Hud->UseFoodUnlessLooting();
    const Frame potion = Use("potion_health_small");
    const Frame mana = Use("potion_mana_small");
    EXPECT_EQ(Sent(), (Frames{potion, mana, Use("bread"), potion, mana, Use("bread")}));

    // Before the inventory has arrived, both ways send nothing.
    Player.Inventory.reset();
    for (const Vec2 button : {PotionButton, ManaButton, EatButton}) App.Tap(button);
    Hud->UsePotion();
    EXPECT_EQ(Sent(), Frames{});
}

TEST_F(HudControls, ARangedClassTakesItsWeaponsRange) {
    const auto rangeOf = [this](const char* classId, const char* weapon) {
        Player.Info->ClassId = classId;
        Player.Inventory->Equipment = {{.DefId = weapon, .Slot = static_cast<int>(EquipmentSlot::MainHand)}};
        Hud->RefreshAttackRange();
        return World->AttackRange;
    };
    const auto bow = static_cast<int>(ItemCatalog::Get("bow_hunter")->StatOf("range"));
    // If the two ranges were equal, the checks below could not tell the weapon's range from that
    // of the class.
    ASSERT_NE(bow, SpellCatalog::AttackRange("mage"));
    EXPECT_EQ(rangeOf("mage", "bow_hunter"), bow);
    // A sword gives the mage no range of its own, so the class decides. The warrior is no ranged
    // class and stays at 1 even with a bow.
    EXPECT_EQ(rangeOf("mage", "sword_rusty"), SpellCatalog::AttackRange("mage"));
    EXPECT_EQ(rangeOf("warrior", "bow_hunter"), 1);
}

TEST_F(HudControls, TargetsByAttackButtonSwitchButtonAndBattleList) {
    // Seven wolves stand one to seven tiles away, and the list counts six, so the farthest is out
    // of its reach.
    for (int id = 2; id <= 8; ++id) Spawn(WolfAt, id, id - 1, 0);
    EXPECT_TRUE(App.Shows(L10n::T("ui.battle.title") + " (6)"));

    // The attack button takes the nearest wolf, the switch button the next one, and the tap on the
    // list's third row takes wolf 4.
    App.Tap(AttackButton);
    App.Tap(SwitchButton);
    // Above the action cluster there is room for three compact rows.
    App.Tap({1150, 435});
    EXPECT_EQ(Sent(), (Frames{CombatMessages::Attack(2), CombatMessages::Attack(3), CombatMessages::Attack(4)}));

    // The loot button leaves room for none.
    World.Spawn(CorpseAt(20, Near(0, 2)));
    App.Tap({1100, 375});
    EXPECT_EQ(Sent(), Frames{});
}

TEST_F(HudControls, SlotsCastByTapKeyAndAimedDrag) {
    Spawn(WolfAt, 2, 1, 0);
    Spawn(WolfAt, 3, 0, -5);
    // Healing needs no target and is sent with 0. Spark does need one, so the nearest wolf is
    // attacked before the cast.
    App.Tap(SpellSlot(1));
    Hud->CastSlot(0);
    EXPECT_EQ(Sent(), (Frames{SpellMessages::CastSpell("heal_light", 0), CombatMessages::Attack(2),
                              SpellMessages::CastSpell("spark", 2)}));

    App.Drag(SpellSlot(0), {1018, 393});
    EXPECT_EQ(Sent(), Frames{}) << "released on the cancel target";
    // Dragging upwards aims at the wolf five tiles to the north instead of the current target,
    // which changes before the cast is sent.
    App.Drag(SpellSlot(0), SpellSlot(0) - Vec2(0, 200));
    EXPECT_EQ(Sent(), (Frames{CombatMessages::Attack(3), SpellMessages::CastSpell("spark", 3)}));

    Panels->Hotbar.Set(4, "heal_light");
    // Slot 4 is closed without premium, whether used by key or by tap. Nothing is cast, and the
    // spell book opens instead.
    Hud->CastSlot(4);
    App.Tap(SpellSlot(4));
    EXPECT_EQ(Sent(), Frames{});
    EXPECT_TRUE(Panels->SpellBook.Open) << "a locked slot";

    Player.Info->Premium = true;
    Hud->CastSlot(4);
    EXPECT_EQ(Sent(), Frames{SpellMessages::CastSpell("heal_light", 0)});
}

TEST_F(HudControls, CooldownsCountDownOnTheSlots) {
    // Looks for a text that begins with a digit inside the slot, so key labels or names there are
    // not mistaken for the time left.
    const auto countdown = [this](int slot) -> std::string {
        for (const Gui::DrawnText& text : App.Texts()) {
            if (text.Area.Contains(SpellSlot(slot)) && std::isdigit(text.Text.front())) return text.Text;
        }
        return "";
    };
    Player.OnSpellCast(*SpellCatalog::Get("heal_light"));
    App.Advance(0.5);
    EXPECT_EQ(countdown(0), "0.5") << "the shared cooldown";
    // After 1.6 seconds the shared cooldown is over and slot 0 is free, while the healing spell
    // still waits for its own.
    App.Advance(1.1);
    EXPECT_EQ(countdown(0), "");
    EXPECT_EQ(countdown(1), "2");
}

TEST_F(HudControls, TheModeButtonAsksForTheNextMode) {
    using enum CombatMode;
    // Equal modes mean that no change is under way. When one is, the button asks for peace,
    // whichever mode was coming.
    const struct {
        CombatMode Mode, Pending, Asked;
    } cases[] = {{Peaceful, Peaceful, Combat},
                 {Aggressive, Aggressive, Peaceful},
                 {Peaceful, Combat, Peaceful},
                 {Combat, Aggressive, Peaceful}};
    for (const auto& [mode, pending, asked] : cases) {
        Player.OnPvpStatus({.Mode = mode, .PendingMode = pending, .PendingSeconds = 10});
        App.Tap(ModeButton);
        EXPECT_EQ(Sent(), Frames{PvpMessages::SetCombatMode(asked)});
    }
    // The last case left a change to aggressive waiting for 10 seconds. After 3.4 of them 6.6
    // remain, which is rounded up to 7.
    App.Advance(3.4);
    EXPECT_TRUE(App.Shows(L10n::T("ui.pvp.pending", L10n::T("ui.pvp.mode.aggressive"), 7)));

    // Going from combat to aggressive asks first, and nothing is sent until the player confirms.
    Player.OnPvpStatus({.Mode = Combat, .PendingMode = Combat});
    App.Tap(ModeButton);
    TapKey("ui.common.cancel");
    EXPECT_EQ(Sent(), Frames{});
    App.Tap(ModeButton);
    TapKey("ui.pvp.confirm");
    EXPECT_EQ(Sent(), Frames{PvpMessages::SetCombatMode(Aggressive)});
    EXPECT_FALSE(Panels->AnyPanelOpen());
}

TEST_F(HudControls, ATargetedPlayerCanBeInvitedAndOnASecondTapBlocked) {
    EntityView& other = Spawn(PlayerAt, 2, 2, 0);
    World->SetTarget(&other);
    App.Frame();
    Sent();
    EXPECT_FALSE(ShowsKey("ui.guild.invite_short"));
    TapKey("ui.party.invite_short");
    TapKey("ui.friends.add");
    // The first tap on block only asks for a second one, so no block message is among those sent.
    TapKey("ui.friends.block");
    EXPECT_EQ(Sent(), (Frames{PartyMessages::Invite(2), FriendMessages::Request(2)}));

    // Looking at another target in between drops the question, so blocking starts again from the
    // first tap.
    World->SetTarget(&Spawn(WolfAt, 3, 1, 0));
    App.Frame();
    World->SetTarget(&other);
    App.Frame();
    Sent();
    TapKey("ui.friends.block");
    TapKey("ui.friends.confirm_block");
    EXPECT_EQ(Sent(), Frames{FriendMessages::Block(2)});

    Panels->MenuOpen = true;
    App.Tap({640, 102});
    EXPECT_FALSE(Panels->MenuOpen) << "the menu's first row lies over these buttons";
    EXPECT_EQ(Sent(), Frames{});

    // The blocked entry has number 9 while the player in the world is 2, so the two are matched by
    // name.
    Panels->Friends.OnList({.Blocked = {{9, other.Name}}});
    App.Frame();
    EXPECT_FALSE(ShowsKey("ui.friends.block") || ShowsKey("ui.party.invite_short"));
}

TEST_F(HudControls, LootIsTakenByButtonWindowAndDialogue) {
    // With a radius of 0 the loot button opens the corpse instead of taking what lies around. The
    // window's own button still asks for an area of 3.
    GameSettings::SetAreaLootRadius(0);
    World.Spawn(CorpseAt(20, Near(2, 0)));
    Player.NearbyLoot = {{"gold", 12}, {"sword_rusty", 1, Rarity::Rare}};
    App.Tap(LootButton);
    // The second row of the loot window. Such an item is requested by its id and rarity, not by
    // its position.
    Tap(75, 445);
    TapKey("loot.take_all_short");
    EXPECT_EQ(Sent(), (Frames{LootMessages::OpenCorpse(20), LootMessages::TakeLootItem("sword_rusty", Rarity::Rare),
                              LootMessages::LootArea(3)}));

    Panels->Loot = {20, "monster.forest_wolf.name", Player.NearbyLoot};
    // In the dialogue an item is requested by its position in the corpse, so the second row sends
    // 1.
    Tap(550, 300);
    TapKey("loot.take_all");
    EXPECT_EQ(Sent(), (Frames{LootMessages::TakeLoot(20, 1), LootMessages::TakeLoot(20, LootMessages::TakeAll)}));

    // The button stays when nothing is left, but it must not send an empty request.
    Panels->Loot->Items.clear();
    TapKey("loot.take_all");
    EXPECT_EQ(Sent(), Frames{});

    // The corpse lies two tiles to the east, and the server now puts the player two tiles to the
    // west.
    World.Receive(WorldMessages::EntityMove(SelfId, Near(-2, 0), Direction::West, 0));
    App.Frame();
    EXPECT_FALSE(Panels->Loot) << "four tiles away";
}

TEST_F(HudControls, WindowsKeepTheirPlaceAndFoldOverARestart) {
    const Vec2 bag = TitleOf("ui.inventory.title");
    // The title is grabbed 5 inside its corner and must move by exactly the distance dragged, 300
    // across and 100 down.
    App.Drag(bag + Vec2(5, 5), bag + Vec2(305, 105));
    EXPECT_EQ(TitleOf("ui.inventory.title"), bag + Vec2(300, 100));
    // Folding hides the contents, of which the count "1k" serves as the sign.
    App.TapText("-");
    EXPECT_FALSE(App.FindText("1k"));

    RestartGame();
    EXPECT_LT(Distance(TitleOf("ui.inventory.title"), bag + Vec2(300, 100)), 0.01f);
    EXPECT_FALSE(App.FindText("1k"));
    App.TapText("+");
    // An item in the small window opens the inventory with that item selected.
    App.TapText("1k");
    EXPECT_TRUE(Panels->Inventory.Open && App.Shows(ItemCatalog::Name("wolf_pelt")));
}

TEST_F(HudControls, TheBattleListDoesNotStayOnTheMinimap) {
    const Vec2 battle = TitleOf("ui.battle.title");
    // The drag is 50 to the left and 155 up, but upwards lies the minimap, so just the sideways
    // part is kept.
    App.Drag(battle + Vec2(5, 5), battle + Vec2(-45, -150));
    EXPECT_EQ(TitleOf("ui.battle.title"), battle + Vec2(-50, 0));

    App.Resize(2560, 720);
    EXPECT_GT(TitleOf("ui.battle.title").X, 1900) << "its place is a share of the screen";
}

TEST_F(HudControls, TheMenuOpensWindowsAndMayLeaveTheWorld) {
    // Draws a frame so that the menu is on the screen. This is no debug build, so the developer
    // entry must be missing.
    const auto choose = [this](std::string_view key) {
        Panels->MenuOpen = true;
        App.Frame();
        EXPECT_FALSE(ShowsKey("ui.menu.dev_tools"));
        TapKey(key);
        EXPECT_FALSE(Panels->MenuOpen) << key;
    };
    const std::pair<const char*, bool*> items[] = {
        {"ui.character.title", &Panels->Character.Open},   {"ui.friends.title", &Panels->Friends.Open},
        {"ui.guild.title", &Panels->Guild.Open},           {"ui.spells.title", &Panels->SpellBook.Open},
        {"ui.collection.title", &Panels->Collection.Open}, {"ui.settings.title", &Panels->Settings.Open}};
    for (const auto& [key, open] : items) {
        choose(key);
        EXPECT_TRUE(std::exchange(*open, false)) << key;
    }

    choose("ui.support.button");
    choose("ui.menu.switch_character");
    // Leaving the world takes the display away, so the game has to be started again before logout
    // can be chosen.
    EXPECT_TRUE(App.Texts().empty());
    RestartGame();
    choose("ui.menu.logout");
    EXPECT_EQ(Asked, (std::vector<std::string>{"support", "switch", "logout"}));
}

TEST_F(HudControls, AMenuOverTheSubclassChoiceChoosesNothing) {
    Player.Info->SubclassOptions = {"mage_necromancer", "mage_druid"};
    App.Tap(TopButton(0));
    // The menu is drawn over the subclass question, and the tap must not go through to one of its
    // classes.
    TapKey("ui.guild.title");
    EXPECT_TRUE(Panels->Guild.Open);
    EXPECT_EQ(Sent(), Frames{});
}

TEST_F(HudControls, APressOnAWindowNeverReachesOneUnderIt) {
    Travel(OutsideTheGate);
    const std::string close = L10n::T("ui.inventory.close");
    const struct {
        bool* Lower;
        std::string Close;
        bool* Upper;
    } cases[] = {
        {&Panels->Inventory.Open, "✕", &Panels->Minimap.BigOpen},
        {&Panels->Character.Open, close, &Panels->Journal.Open},
        {&Panels->Inventory.Open, "✕", &Panels->Collection.Open},
        {&Panels->SpellBook.Open, close, &Panels->Settings.Open},
        {&Panels->Journal.Open, close, &Panels->Guild.Open},
        {&Panels->SpellBook.Open, close, &Panels->Minimap.BigOpen},
    };
    for (int index = 0; const auto& [lower, closeLower, upper] : cases) {
        SCOPED_TRACE(index++);
        *lower = true;
        App.Frame();
        // The close button's place is noted while the lower window is still alone. Afterwards the
        // same point is covered by the upper one.
        const Vec2 hidden = App.FindText(closeLower).value().Bounds.Center();
        *upper = true;
        App.Frame();
        App.Tap(hidden);
        // A press that got through would close the lower window. The upper one must not close from
        // it either.
        EXPECT_TRUE(*lower && *upper);
        Panels->CloseAllPanels(Send);
        Panels->Collection.Open = false;
    }
    EXPECT_EQ(Sent(), Frames{});
}

TEST_F(HudControls, EveryWindowCanBeClosedAtTheLargestInterfaceSize) {
    App.Resize(960, 720);
    Show([this] {
        const Gui::ScaleScope larger(1.3f);
        // The display is told it has less room, about 738 by 554 here, and is then drawn 1.3 times
        // larger.
        Hud->DrawHud(Width() / 1.3f, Height() / 1.3f, false);
    });
    const auto press = [this](const std::string& caption) {
        App.Frame();
        const Rect button = App.FindText(caption).value().Area;
        // The whole button must lie on the screen. Its centre alone could be tapped even if part
        // of it were cut off.
        EXPECT_TRUE(button.Y >= 0 && button.Right() <= 960 && button.Bottom() <= 720) << caption;
        App.Tap(button.Center());
        EXPECT_FALSE(Panels->AnyPanelOpen()) << caption;
    };
    for (bool* open : {&Panels->Settings.Open, &Panels->Character.Open, &Panels->SpellBook.Open}) {
        *open = true;
        press(L10n::T("ui.inventory.close"));
    }
    Panels->Inventory.Open = true;
    press("✕");
    Panels->MenuOpen = true;
    press(L10n::T("ui.menu.logout"));
}

TEST_F(HudControls, TheLootButtonWorksWhereItLiesOnTheMinimap) {
    GameSettings::SetAreaLootRadius(0);
    Travel(OutsideTheGate);
    World.Spawn(CorpseAt(20, Near(1, 0)));
    Show([this] {
        const Gui::ScaleScope larger(1.3f);
        Hud->DrawHud(Width() / 1.3f, Height() / 1.3f, false);
    });
    // At this size the point belongs to both the loot button and the minimap. A press taken by the
    // map would open the big one.
    Tap(1216, 320);
    EXPECT_FALSE(Panels->Minimap.BigOpen);
    EXPECT_EQ(Sent(), Frames{LootMessages::OpenCorpse(20)});
}

struct DeveloperPanel : HudFixture {
    // The debug setting is handed over as the fixture is built, so the game already starts with
    // it.
    DeveloperPanel() : HudFixture({.Debug = true}) {}
};

TEST_F(DeveloperPanel, EachButtonSendsItsCommand) {
    App.Tap(TopButton(0));
    ExpectReadableEverywhere("hud-menu");
    TapKey("ui.menu.dev_tools");
    ExpectReadableEverywhere("hud-dev");
    EXPECT_EQ(App.FindText(L10n::T("ui.menu.dev_tools")).value().Area, Rect((Width() - 620) / 2, 54, 620, 40));

    // Finds a button by its full caption and draws a frame first, since the player's state may
    // have changed the wording.
    const auto press = [this](const std::string& caption, std::string_view command) {
        App.Frame();
        App.TapText(caption);
        EXPECT_EQ(Sent(), Frames{Messages::DevCommand(command)}) << command;
    };
    Player.Stats.Level = 998;
    press("→ " + L10n::T("map.luar.name"), "goto luar");
    press("→ " + L10n::T("ui.dev.gate_west"), "goto lunaris 369 572 0");
    // Five more levels would be 1003, so the command stops at 1000.
    press("+5 níveis", "level 1000");
    press("Em luta PvP (60 s)", "fight pvp");
    // The caption names the plan the player has now, while the command asks for the next one.
    // After the last plan it turns premium off.
    press("Premium: " + L10n::T("ui.premium.plan.none"), "premium crescente");
    Player.Info->Plan = PremiumPlan::Cheia;
    press("Premium: " + L10n::T("ui.premium.plan.cheia"), "premium off");

    TapKey("ui.menu.back");
    // Going back leads to the menu, not straight to the game.
    EXPECT_TRUE(Panels->MenuOpen && !Panels->DevOpen);
}

}  // namespace
}  // namespace Tessaril::Testing
