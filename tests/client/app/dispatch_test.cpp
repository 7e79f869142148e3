/*
 * Checks what the client does with each message from the server and with the player's keys once a
 * character is in the world. Messages are delivered one at a time, and the tests then look at the
 * sounds played, the state of the windows and the text on screen. For the other direction they
 * press keys and count what reaches the server. Several cues come from comparing a message with
 * the state before it, so the order of deliveries within a test matters.
 */
#include <gtest/gtest.h>

#include "base/encoding.h"
#include "base/json.h"
#include "client/content/content_store.h"
#include "client/content/item_catalog.h"
#include "client/content/l10n.h"
#include "client/content/spell_catalog.h"
#include "client/world/world_view.h"
#include "platform/graphics/image_codec.h"
#include "shared/protocol/messages.h"
#include "shared/protocol/plan_messages.h"
#include "shared/rules/support_rules.h"
#include "tests/client/app/test_game.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;

// Enters as a mage and is used under three names, which only group the tests by subject. Like the
// tests, its helpers call the game's own functions, since the fixture is the game.
class InGame : public testing::Test, public TestGame {
protected:
    /// The effect cues that a message brings.
    std::string CuesOf(const Shared::Frame& frame) {
        Pass(0.25);  // A cue does not repeat at once.
        // Forgets earlier sounds, so that the result belongs to this message alone.
        Played.clear();
        Deliver(frame);
        std::string cues;
        for (const PlayedClip& clip : Played) {
            // Clips without a file among the effects are left out. Names are joined with nothing
            // between them, so a second cue spoils the match with a single name, and silence gives
            // an empty string.
            if (ContentStore::Exists("Audio/Sfx/" + clip.Name, ".wav")) cues += clip.Name;
        }
        return cues;
    }

    /// How many messages of a kind the client has sent by now.
    std::size_t Sent(Opcode opcode) {
        // Messages arrive in order. The jump brings on one more ping, and once that has arrived,
        // so has whatever was sent before it. A count of zero therefore means "not sent" and not
        // "not yet".
        const std::size_t pings = Server.Received(Opcode::Ping).size();
        Jump(GameConnection::PingSeconds + 0.01);
        WaitForSent(Opcode::Ping, pings + 1);
        Sync();
        return Server.Received(opcode).size();
    }

    // Without this the first ping could still be on its way, and Sent might take it for the one
    // its own jump causes.
    void SetUp() override { WaitForSent(Opcode::Ping); }

    const std::int64_t Id = EnterWorld({.ClassId = "mage"});
};

using Dispatch = InGame;
using Shortcuts = InGame;
using Staff = InGame;

TEST_F(Dispatch, StatsReachTheCharacterAndOnlyGainsAreCelebrated) {
    // Entering has already brought the first stats, bag and quests. With nothing earlier to
    // compare them with, they must pass in silence.
    EXPECT_EQ(Heard("coin") + Heard("equip") + Heard("loot_item") + Heard("quest_new"), 0);
    EXPECT_TRUE(World().Floating().empty());

    PlayerStats stats = Player().Stats;
    stats.Gold += 1;
    stats.Experience += 25;
    stats.Hp = 1;
    // One point of two thousand million is far below one percent but must show as 1, not 0. Full
    // health must give 100, although health times 100 no longer fits in 32 bits.
    stats.MaxHp = 2'000'000'000;
    EXPECT_EQ(CuesOf(CombatMessages::StatsUpdate(stats)), "coin");
    EXPECT_EQ(World().Self().HealthPercent, 1);
    // Gold and experience both rise, yet only one floating text appears.
    EXPECT_EQ(World().Floating().size(), 1U);

    stats.Gold -= 1;
    stats.Hp = stats.MaxHp;
    // Spending gold and healing are changes too, but neither brings a cue.
    EXPECT_EQ(CuesOf(CombatMessages::StatsUpdate(stats)), "");
    EXPECT_EQ(World().Self().HealthPercent, 100);

    // After leaving, richer stats are first stats again.
    Server.Kick(Id);
    // Edited while the character is away, so the 500 gold arrives with the first stats and not as
    // a gain during play.
    Server.Edit(Id, [](StandIn::CharacterState& state) { state.Gold += 500; });
    Played.clear();
    Play();
    EXPECT_EQ(Heard("coin"), 0);
}

TEST_F(Dispatch, EachMessageBringsItsCue) {
    const auto quests = [](std::vector<QuestView> list) { return NpcMessages::Quests(list); };
    const ItemView robe{Guid::New(), "robe_novice", 1, Rarity::Common, 2};
    // The bread gets a new id at each call while the robe keeps its own. Going from 51 loaves to 2
    // must stay silent, which shows that amounts are compared and not ids.
    const auto carrying = [&](std::vector<ItemView> worn, int bread) {
        return ItemMessages::InventoryUpdate({std::move(worn), {{Guid::New(), "bread", bread}}, 20});
    };
    const auto dialog = NpcMessages::Dialog({7, "npc.priest.name", "npc_priest", "npc.priest.welcome"});
    // Sets a known start, because quest cues come from the difference between one list and the
    // next.
    Deliver(quests({}));

    // Each step starts from the state the last one left. A list with several changes brings one
    // cue: in step 6 quest a is done, b is ready and d is new, and only "quest_done" sounds. A
    // window that is already open stays silent when its message repeats, except for the travel
    // routes, and so do the player's own chat lines.
    const std::pair<Shared::Frame, std::string_view> steps[] = {
        {carrying({robe}, 50), "equip"},
        {carrying({robe}, 51), "loot_item"},
        {carrying({robe}, 2), ""},
        {quests({{.Id = "old", .Completed = true}}), ""},
        {quests({{.Id = "a"}, {.Id = "b"}}), "quest_new"},
        {quests({{.Id = "c"}, {.Id = "a", .Ready = true}, {.Id = "b"}}), "quest_ready"},
        {quests({{.Id = "a", .Completed = true}, {.Id = "b", .Ready = true}, {.Id = "d"}}), "quest_done"},
        {dialog, "ui_open"},
        {dialog, ""},
        {NpcMessages::Shop({7}), "ui_open"},
        {NpcMessages::Shop({7}), ""},
        {BankMessages::Depot({7}), "ui_open"},
        {BankMessages::Depot({7}), ""},
        {LumoMessages::Shop({7}), "ui_open"},
        {LumoMessages::Shop({7}), ""},
        {BankMessages::TravelRoutes({7}), "ui_open"},
        {BankMessages::TravelRoutes({7}), "ui_open"},
        {ChatMessages::Line({.SpeakerId = 99, .Text = "hi"}), "chat"},
        {ChatMessages::Line({.SpeakerId = Id, .Text = "hi"}), ""},
        {FriendMessages::WhisperLine(false, 99, "Bo", "hi"), "chat"},
        {FriendMessages::WhisperLine(true, 99, "Bo", "hi"), ""},
        {GuildMessages::Line(99, "Bo", "hi"), "chat"},
        {GuildMessages::Line(Id, StandIn::DemoName, "hi"), ""},
        {FriendMessages::Requested(99, "Bo", 3), "chat"},
        {GuildMessages::Invited(99, "Bo", "Owls", "OWL"), "chat"},
        {PartyMessages::Invited(99, "Bo", 3), ""},
        {ItemMessages::SystemMessage("logout.in_fight", "3"), "notice"},
        {ItemMessages::SystemMessage("map.fell_into_hole"), ""},
        {WorldMessages::EnterWorld("luar", 1, {.Id = Id, .Name = "Aria"}), "portal"},
    };
    // The distance from the start of the array is the step's index, which names the failing row.
    for (const auto& step : steps) EXPECT_EQ(CuesOf(step.first), step.second) << "step " << &step - steps;
}

TEST_F(Dispatch, StateReachesItsWindow) {
    // Kept in variables because the windows are compared with the same values after delivery.
    const std::vector<GiftView> gifts{{5, "Welcome"}};
    const std::vector<EventView> events{{.Id = "fair"}};
    const std::vector<std::string> owned{"mount:owl"};
    for (const Shared::Frame& frame : {
             FriendMessages::List({.Friends = {{9, "Bo"}}}),
             GuildMessages::Info({.Name = "Owls"}),
             PartyMessages::Update({.LeaderId = Id}),
             PlanMessages::Gifts(7, gifts),
             PlanMessages::Catalog({}, owned),
             EventMessages::List(events),
             ProgressionMessages::Sheet({.Defense = 17}),
             PvpMessages::Status({.Mode = CombatMode::Combat}),
             ChatMessages::Line({.SpeakerId = Id, .Speaker = "Aria", .Text = "Evening"}),
             ItemMessages::SystemMessage("logout.in_fight", "monster.rat.name"),
             SpellMessages::SpellEffect(99, "heal_light", 0),
         }) {
        Deliver(frame);
    }
    EXPECT_TRUE(Panels().Friends.IsFriend("Bo"));
    EXPECT_TRUE(Panels().Guild.InGuild());
    EXPECT_TRUE(Panels().Party.InParty());
    EXPECT_EQ(Panels().Depot.Gifts, gifts);
    EXPECT_TRUE(Panels().Collection.Owned.contains("mount:owl"));
    EXPECT_EQ(Panels().Events.Events(), events);
    EXPECT_EQ(Player().Sheet->Defense, 17);
    EXPECT_EQ(World().Mode, CombatMode::Combat);
    EXPECT_EQ(World().Self().ChatText, "Evening");
    // An argument that is itself a text key is translated before it goes into the sentence, so the
    // player reads the rat's name and not its key.
    EXPECT_TRUE(Shows(L10n::T("logout.in_fight", L10n::T("monster.rat.name"))));
    EXPECT_LE(Player().CooldownLeft(*SpellCatalog::Get("heal_light")), 0) << "Another's spell";

    Deliver(PartyMessages::Closed());
    EXPECT_FALSE(Panels().Party.InParty());

    // A new world keeps the mode, and gets the messages that follow in the same frame.
    Server.Send(Id, WorldMessages::EnterWorld("lunaris", 1, {.Id = Id, .Name = "Aria"}));
    Deliver(WorldMessages::EntitySpawn({.Id = 4242}));
    EXPECT_EQ(World().Mode, CombatMode::Combat);
    EXPECT_NE(World().Entities().Find(4242), nullptr);
}

TEST_F(Dispatch, AnNpcsWindowsReplaceEachOther) {
    const auto dialog = NpcMessages::Dialog({7, "npc.priest.name", "npc_priest", "npc.priest.welcome"});
    PressKey(Key::I);
    Deliver(dialog);
    EXPECT_FALSE(Panels().Inventory.Open);

    Deliver(NpcMessages::Shop({7}));
    EXPECT_FALSE(Panels().Dialog.Open());
    // Carries the same id, 7, as the open shop, and still must close only a dialog.
    Deliver(NpcMessages::DialogClosed(7));
    EXPECT_TRUE(Panels().Shop.Open());
    Deliver(dialog);
    EXPECT_FALSE(Panels().Shop.Open());
}

TEST_F(Dispatch, AMalformedMessageIsLoggedAndThoseBehindItStillArrive) {
    // Written as raw bytes because the message builders take a whole PlayerStats and could not
    // make one this short.
    const Bytes shortStats{3, 0, 0x06, 0x04, 1};
    const PlayerStats before = Player().Stats;
    Server.SendRaw(Id, shortStats);
    // The whole message goes second. Its arrival shows that the reader found its place again after
    // the bad one, and that the bad one has been dealt with by the time the stats are compared.
    Deliver(ProgressionMessages::Sheet({.Defense = 17}));
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(Player().Stats, before);
    EXPECT_EQ(Player().Sheet->Defense, 17);
}

TEST_F(Dispatch, NewContentIsFetchedAndReloadedDuringPlay) {
    // Makes sure the item is really new, or finding it later would prove nothing.
    ASSERT_EQ(ItemCatalog::Get("moon_pie"), nullptr);
    Server.Publish("Items/zz.json", R"([{"id": "moon_pie", "name": "item.moon_pie.name", "type": "consumable"}])");
    Server.Publish("Locales/en/zz.json", R"({"item.moon_pie.name": "Moon pie"})");
    // Sent after both files are published, because the client looks for new content in answer to
    // it.
    Deliver(ItemMessages::SystemMessage("content.changed"));
    Pass(21);
    WaitUntil([this] { return ShowsKey("ui.content.updated"); });
    EXPECT_NE(ItemCatalog::Get("moon_pie"), nullptr);
    EXPECT_EQ(L10n::T("item.moon_pie.name"), "Moon pie");
}

TEST_F(Shortcuts, LettersToggleWindowsAndEscapeClosesThemBeforeItOpensTheMenu) {
    // Spells out what is open in a fixed order, so one comparison also catches a window that
    // should have closed.
    const auto open = [this] {
        const Client::Panels& p = Panels();
        return Text::Concat(p.Inventory.Open ? "I" : "", p.SpellBook.Open ? "K" : "", p.Character.Open ? "C" : "",
                            p.Journal.Open ? "J" : "", p.Minimap.BigOpen ? "M" : "", p.MenuOpen ? "menu" : "",
                            p.Chat.Typing() ? "chat" : "");
    };
    // Bag, spell book and character window replace one another, while journal and map can stand
    // together as "JM". Return does not start the chat over an open bag, and letters do nothing to
    // windows while the menu is open or a line is being typed. Return on an empty line ends the
    // typing, and the last step shows that letters work again.
    const std::pair<Key, std::string_view> steps[] = {
        {Key::I, "I"},
        {Key::K, "K"},
        {Key::I, "I"},
        {Key::Return, "I"},
        {Key::C, "C"},
        {Key::J, "J"},
        {Key::M, "JM"},
        {Key::J, "M"},
        {Key::Escape, ""},
        {Key::Escape, "menu"},
        {Key::I, "menu"},
        {Key::Escape, ""},
        {Key::KeypadEnter, "chat"},
        {Key::I, "chat"},
        {Key::Escape, ""},
        {Key::Return, "chat"},
        {Key::Return, ""},
        {Key::I, "I"},
    };
    for (const auto& step : steps) {
        PressKey(step.first);
        Frame();
        EXPECT_EQ(open(), step.second) << "step " << &step - steps;
    }
}

TEST_F(Shortcuts, ItemsAndSpellsWorkOnlyWithNoWindowOpen) {
    Deliver(SpellMessages::PlayerInfo({.ClassId = "mage", .KnownSpells = {"heal_light"}}));
    // The spell's slot is looked up and the key counted from 1, so index 2 would give the key 3.
    const Key healKey = KeyAfter(Key::Digit1, Panels().Hotbar.IndexOf("heal_light"));
    // Both ids are read before any key is pressed, since using an item may change which one comes
    // first.
    const Guid potion = *Player().HealthPotions().First;
    const Guid food = *Player().Foods().First;

    PressKey(Key::I);
    for (const Key key : {Key::Q, Key::E, healKey}) PressKey(key);
    EXPECT_EQ(Sent(Opcode::UseItem) + Sent(Opcode::CastSpell), 0U);

    // The same letter closes the bag again, so the same three keys are now tried with no window
    // open.
    PressKey(Key::I);
    for (const Key key : {Key::Q, Key::E, healKey}) PressKey(key);
    // The spell's key is pressed last, so once its message has arrived, both items' messages have
    // too.
    WaitForSent(Opcode::CastSpell);
    // Compared in the order of the keys: the potion on Q, then the food on E.
    const auto used = Server.Received(Opcode::UseItem);
    ASSERT_EQ(used.size(), 2U);
    EXPECT_TRUE(std::ranges::equal(used[0], ItemMessages::UseItem(potion).Body()));
    EXPECT_TRUE(std::ranges::equal(used[1], ItemMessages::UseItem(food).Body()));
    EXPECT_GE(Heard("item_use"), 1);
}

TEST(OnScreenKeyboard, DoneSendsTheChatLineAndPressesNothingUnderIt) {
    TestGame game({.Mobile = true});
    game.EnterWorld();
    game.PressKey(Key::Return);
    game.Frame();
    game.Type("hello");
    const Rect done = game.FindText(L10n::T("ui.common.done")).value().Area;
    game.Tap({done.Right() - 20, done.Y + 5});  // Over the bag button.
    game.Frame();
    // A tap that also went through to the game would have opened the bag by now.
    ASSERT_FALSE(game.Panels().AnyPanelOpen());
    game.WaitForSent(Opcode::Chat);
}

TEST_F(Shortcuts, TypingAGuildsNameOpensNoWindows) {
    PressKey(Key::Escape);
    TapKey("ui.guild.title");
    const Rect caption = FindText(L10n::T("ui.guild.name")).value().Area;
    // One caption's width to the right of the caption's centre lies in the field beside it, which
    // takes the keyboard.
    Tap(caption.Center() + Vec2(caption.Width, 0));
    Type("Owls");
    for (const Key key : {Key::I, Key::K, Key::M, Key::J, Key::C}) PressKey(key);
    ASSERT_TRUE(Shows("Owls"));
    EXPECT_FALSE(Panels().Character.Open || Panels().Journal.Open || Panels().Minimap.BigOpen);

    // Closing the window must also release the keyboard, or the next letter would still go to the
    // field.
    PressKey(Key::Escape);
    EXPECT_FALSE(Panels().AnyPanelOpen());
    PressKey(Key::I);
    EXPECT_TRUE(Panels().Inventory.Open);
}

TEST_F(Staff, ABroadcastShowsAsABannerAndInTheChat) {
    // The staff's words are deliberately the key of a real text. Other system messages translate
    // such an argument, but a broadcast must show it as written.
    const std::string text = L10n::T("system.admin_broadcast", "ui.menu.title");
    EXPECT_EQ(CuesOf(ItemMessages::SystemMessage("system.admin_broadcast", "ui.menu.title")), "notice");
    EXPECT_TRUE(FindText(text)) << "The staff's words are not translated";
    EXPECT_TRUE(Shows(L10n::T("ui.support.chat_speaker")));

    // Leaving and coming back must clear the broadcast from both the banner and the chat.
    Server.Kick(Id, DisconnectReason::ServerFull);
    Play();
    EXPECT_FALSE(Shows(text));
}

TEST_F(Staff, TheSupportWindowOpensFromTheMenuAndKeepsTheKeyboard) {
    PressKey(Key::Escape);
    TapKey("ui.support.button");
    WaitUntil([this] { return Panels().Support.Open; });
    WaitForReplies();

    // With no window open, these would open the bag and take a step.
    for (const Key key : {Key::I, Key::D}) PressKey(key);
    EXPECT_FALSE(Panels().Inventory.Open);
    EXPECT_EQ(Sent(Opcode::Move), 0U);
    PressKey(Key::Escape);
    EXPECT_FALSE(Panels().AnyPanelOpen());
}

TEST_F(Staff, ATicketBringsAPictureOfTheGameAndTheReplyComesBack) {
    PressKey(Key::Escape);
    TapKey("ui.support.button");
    WaitUntil([this] { return Panels().Support.Open; });
    WaitForReplies();
    TapKey("ui.support.new_ticket");
    Tap({800, 110});
    TapKey("ui.support.category.stuck");
    // An empty field shows its hint, so tapping the hint gives that field the keyboard.
    for (const std::string_view hint : {"ui.support.subject_hint", "ui.support.message_hint"}) {
        TapKey(hint);
        Type("Stuck behind the counter");
    }
    TapKey("ui.support.send");
    WaitForReplies();

    const Json sent = Json::Parse(Server.Requests("POST /support/tickets").at(0).Body);
    // The picture travels as base64 inside the JSON. The size limit is checked on the decoded
    // bytes, and decoding the image proves it is whole.
    const Bytes jpeg = FromBase64(sent["screenshot"].String()).value();
    EXPECT_LT(std::ssize(jpeg), SupportRules::ScreenshotMaxBytes);
    EXPECT_EQ(DecodeImage(jpeg).value().Height(), 720);
    EXPECT_EQ(sent["characterId"].Int64(), Id);
    EXPECT_EQ(sent["context"]["map"].String(), World().MapId());
    EXPECT_TRUE(Shows(L10n::T("ui.support.sent", 1)));

    // Answers ticket 1, the number shown in the confirmation above. The reply has to appear
    // without another tap.
    Server.StaffReply(1, "We have moved you.");
    WaitUntil([this] { return Shows("We have moved you."); });
}

TEST_F(Staff, UnreadRepliesArePolledEachMinuteAndSoonAfterANotice) {
    // Waits for open replies first, so a request under way is counted and its answer has been
    // handled.
    const auto polls = [this] {
        WaitForReplies();
        return Server.Requests("/support/unread").size();
    };
    EXPECT_EQ(polls(), 1U);
    // A count that is not a number must not stop the polling. The error it logs is taken away
    // below.
    Server.Override("/support/unread", {200, R"({"count": "many"})"});
    // 59 and then 60.5 seconds lie on either side of the minute.
    Pass(59);
    EXPECT_EQ(polls(), 1U);
    Pass(1.5);
    EXPECT_EQ(polls(), 2U);
    TakeErrors();

    Server.Override("/support/unread", {200, R"({"count": 3})"});
    Deliver(ItemMessages::SystemMessage("system.support_reply", "not a number"));
    // The notice makes the count 1 at once, even though its argument is no number. The poll about
    // two seconds later replaces that with the server's 3.
    EXPECT_EQ(Panels().Support.Unread, 1);
    Pass(2.1);
    EXPECT_EQ(polls(), 3U);
    EXPECT_TRUE(Shows(L10n::T("ui.support.unread_chat", 3)));
}

}  // namespace
}  // namespace Tessaril::Testing
