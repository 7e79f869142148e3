/*
 * Plays through life in town: quests, shops, the depot, travel, mounts, parties, friends and
 * guilds. Taps go through the fixture's settling helpers, so a check can follow an action directly
 * without a wait of its own. Conversations start by moving next to an NPC, and lists are worked by
 * finding the button level with a row's text. The social tests add a second player, run by a bot
 * on the same server, whose messages reach the client through a sync.
 */
#include "client/content/item_catalog.h"
#include "client/content/l10n.h"
#include "shared/protocol/friend_messages.h"
#include "shared/protocol/guild_messages.h"
#include "shared/protocol/messages.h"
#include "shared/protocol/party_messages.h"
#include "tests/client/app/play_fixture.h"
#include "tests/client/world/test_world.h"
#include "tests/standin/bot.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;

class TownLife : public PlayFixture {
protected:
    // The tutorial is skipped at once, so that it does not get in the way of the windows and taps
    // to come.
    TownLife() {
        Game.EnterWorld();
        TapKey("tutorial.skip");
    }

    /// Goes up to an NPC, taps it and gives these answers, each once its page has been typed out.
    void Talk(std::string_view npc, std::initializer_list<std::string_view> answers) {
        // The client knows just the entities near it, so the player goes to the square first for
        // the NPC to be found.
        GoTo(TownSquare);
        const std::int64_t id = Game.Server.NpcId(npc);
        const EntityView* seen = Game.World().Entities().Find(id);
        // A failed assertion leaves this helper but not the test that called it, so later checks
        // may fail as a consequence.
        ASSERT_NE(seen, nullptr) << npc;
        GoTo(seen->Tile.Step(Direction::South));
        TapEntity(id);
        for (const std::string_view answer : answers) {
            Game.Pass(5);
            TapKey(answer);
        }
    }

    /// Taps the button with that caption that is level with `rowText`.
    void TapInRow(std::string_view rowText, std::string_view key) {
        const auto row = Game.FindText(rowText);
        ASSERT_TRUE(row) << rowText;
        // Rows repeat the same caption, so the one nearest in height wins: for a row at 302,
        // buttons at 300 and 340 are 2 and 38 away. Other texts count as infinitely far. The
        // caption must be on screen, since with nothing but infinite distances the first text
        // would be picked.
        const auto distance = [&](const Gui::DrawnText& text) {
            return text.Text == L10n::T(key) ? std::abs(text.Area.Center().Y - row->Area.Center().Y) : INFINITY;
        };
        Tap(std::ranges::min(Game.Texts(), {}, distance).Area.Center());
    }
};

TEST_F(TownLife, AQuestIsTakenTrackedAndHandedIn) {
    const std::string name = L10n::T("quest.q_first_steps.name");
    Talk("npc_priest", {"npc.priest.opt_quest", "npc.priest.opt_accept"});
    EXPECT_TRUE(Game.Shows(L10n::T("quest.started", name)));
    EXPECT_FALSE(Game.Panels().AnyPanelOpen());

    GoTo(OutsideTheGate);
    for (int kills = 0; kills < 5; ++kills) {
        // The counter is read before each kill, so the rounds expect 0/5 to 4/5. The fifth kill
        // shows in the ready text after the loop.
        EXPECT_TRUE(Game.Shows(Text::Concat(kills, "/5")));
        Game.Server.Advance(3);
        Game.Server.PlaceMonster("rat", OutsideTheGate.Step(Direction::East), 1);
        Game.Sync();
        Tap(AttackButton);
    }
    EXPECT_TRUE(Game.ShowsKey("ui.quest.ready"));
    Tap(TopButton(4));
    EXPECT_TRUE(Game.Shows(L10n::T("ui.journal.status_ready")));
    PressKey(Key::Escape);

    // Handing in takes a second talk with the same NPC, which now offers a different answer. The
    // helmet is the reward that proves it.
    Talk("npc_priest", {"npc.priest.opt_done", "npc.common.opt_bye"});
    EXPECT_EQ(Carried("helmet_leather"), 1);
    EXPECT_FALSE(Game.ShowsKey("ui.quest.ready") || Game.Panels().AnyPanelOpen());
}

TEST_F(TownLife, ShopDepotAndCarrierShowTheServersAnswers) {
    Talk("npc_priest", {"npc.common.opt_shop"});
    // The character may start with potions, so the purchase is judged by one more than before.
    const int potions = Carried("potion_health_small");
    TapInRow(ItemCatalog::Name("potion_health_small"), "ui.shop.buy");
    EXPECT_EQ(Carried("potion_health_small"), potions + 1);
    PressKey(Key::Escape);

    Talk("npc_blacksmith", {"npc.common.opt_shop"});
    TapKey("ui.shop.sell");
    TapInRow("Bread ×3", "ui.shop.sell");
    EXPECT_FALSE(Game.Shows("Bread"));
    TapKey("ui.inventory.close");

    Talk("npc_depot", {"npc.depot.opt_open"});
    // The gift is claimed before anything is stored, as the depot has to be empty once the meat is
    // taken out again.
    TapKey("ui.gift.claim");
    EXPECT_FALSE(Game.ShowsKey("ui.gift.claim"));
    TapKey("ui.depot.store_100");
    EXPECT_TRUE(Game.Shows(L10n::T("ui.depot.gold_bank", 100)));
    // The stack moves as a whole: none is carried after storing it, and three again after taking
    // it back.
    TapInRow(ItemCatalog::Name("roast_meat") + " ×3", "ui.depot.store");
    EXPECT_EQ(Carried("roast_meat"), 0);
    TapKey("ui.depot.take");
    EXPECT_EQ(Carried("roast_meat"), 3);
    EXPECT_TRUE(Game.ShowsKey("ui.depot.empty_depot"));
    TapKey("ui.depot.take_all");
    TapKey("ui.inventory.close");

    // Read after the dealings with shops and depot, so that a lower amount can come from the
    // journey alone.
    const std::int64_t gold = State().Gold;
    Talk("npc_carrier", {"npc.carrier.opt_travel"});
    TapInRow(L10n::T("travel.fort_west.name"), "ui.travel.go");
    EXPECT_EQ(Game.World().Self().Tile, Position(484, 468));
    EXPECT_LT(Game.Player().Stats.Gold, gold);
    EXPECT_FALSE(Game.Panels().AnyPanelOpen());
}

TEST_F(TownLife, AMountFromThePremiumShopIsChosenInTheCollectionAndRidden) {
    // The plan is set on the server before the talk, so the shop and the collection are used as a
    // premium player.
    Game.Server.Edit(Game.CharacterId(), [](StandIn::CharacterState& state) { state.Plan = PremiumPlan::Crescente; });
    Talk("npc_premium", {"npc.premium.opt_shop"});
    TapKey("ui.lumoshop.buy");
    EXPECT_TRUE(Game.FindText("Owned") && Game.Shows("100 lumos"));
    TapKey("ui.inventory.close");

    ChooseFromMenu("ui.collection.title");
    TapKey("ui.collection.choose");
    TapKey("ui.inventory.close");
    // Owning and choosing the mount come first. This button is what the riding check below depends
    // on.
    Tap(TopButton(5));
    EXPECT_EQ(Game.World().Self().Mount, "mount_javali_brumas");
}

/// With a second player, who stands close by and is targeted.
class TwoPlayers : public TownLife {
protected:
    // The second player has joined by now, since members are initialised before this body runs. He
    // is put two tiles east, and the sync lets the client see him before the tap that targets him.
    // The tests rely on that target for the buttons that invite or befriend him.
    TwoPlayers() {
        GoTo(TownSquare);
        Game.Server.Place(OtherId, {TownSquare.X + 2, TownSquare.Y});
        Game.Sync();
        TapEntity(OtherId);
    }

    void OtherDoes(const Frame& frame) {
        // The sync covers what the server has sent by then, so the bot's message must have been
        // acted on when this returns.
        Other.Do(frame);
        Game.Sync();
    }

    const std::int64_t OtherId = Game.Server.AddCharacter({.Name = "Bram", .Email = "bram@example.test"});
    // Declared after the id, because the ticket is made out for that character.
    Bot Other{Game.Server, TicketFor(Game.Server, OtherId, "bram@example.test")};
};

TEST_F(TwoPlayers, FormAPartyEitherWayRound) {
    TapKey("ui.party.invite_short");
    OtherDoes(PartyMessages::Respond(Game.CharacterId(), true));
    EXPECT_FALSE(Game.ShowsKey("ui.party.invite_short"));
    // The first party has to be left before the other player can invite in turn. In the second one
    // he is the leader, as the one who invited.
    TapKey("ui.party.leave");
    EXPECT_FALSE(Game.ShowsKey("ui.party.leave"));

    OtherDoes(PartyMessages::Invite(Game.CharacterId()));
    EXPECT_TRUE(Game.Shows(L10n::T("ui.party.invited", "Bram", 1)));
    TapKey("ui.party.accept");
    EXPECT_EQ(Game.Panels().Party.State.value().LeaderId, OtherId);
    EXPECT_FALSE(Game.Panels().AnyPanelOpen());
}

TEST_F(TwoPlayers, BecomeFriendsAndWhisper) {
    TapKey("ui.friends.add");
    OtherDoes(FriendMessages::Respond(Game.CharacterId(), true));
    ChooseFromMenu("ui.friends.title");
    TapKey("ui.friends.message");
    Say("Meet me at the gate");
    // The bot has to take in what was sent to it before its last message can be read.
    Other.Listen();
    EXPECT_EQ(FriendMessages::ReadWhisperLine(Other.Last(Opcode::WhisperMessage)).Text, "Meet me at the gate");

    OtherDoes(FriendMessages::Whisper(Game.CharacterId(), "On my way"));
    EXPECT_TRUE(Game.Shows("Meet me at the gate") && Game.Shows("On my way"));

    // Cutting the second player's connection must turn him into an offline friend when the list is
    // opened again.
    Game.Server.Drop(OtherId);
    ChooseFromMenu("ui.friends.title");
    EXPECT_TRUE(Game.Shows(L10n::T("ui.friends.offline")));
}

TEST_F(TwoPlayers, FoundAGuildAndTalkInIt) {
    // The gold matches the 10.000 in the caption of the create button. Level 20 also brings up the
    // choice of a subclass, which is put off before the menu is used.
    Game.Server.Edit(Game.CharacterId(), [](StandIn::CharacterState& state) {
        state.Level = 20;
        state.Gold = 10'000;
    });
    Game.Sync();
    TapKey("subclass.later");
    ChooseFromMenu("ui.guild.title");
    // The name and the tag are typed into fields found by fixed points, so these taps depend on
    // the window's layout.
    Tap({600, 216});
    Game.Type("Night Watch");
    Tap({500, 272});
    Game.Type("nw");
    TapText(L10n::T("ui.guild.create", "10.000"));
    EXPECT_TRUE(Game.Shows("Night Watch") && Game.ShowsKey("ui.guild.disband"));
    TapKey("ui.inventory.close");

    TapKey("ui.guild.invite_short");
    OtherDoes(GuildMessages::Respond(Game.CharacterId(), true));
    OtherDoes(GuildMessages::Say("Thanks for having me"));
    EXPECT_TRUE(Game.Shows("Thanks for having me"));
    Tap(TopButton(3));
    // The chat is on the local channel at first, so it is switched before the line meant for the
    // guild is typed.
    TapText("⇄ " + L10n::T("ui.chat.local"));
    Say("Welcome");
    Other.Listen();
    EXPECT_TRUE(Other.Heard(Opcode::GuildChatMessage));

    ChooseFromMenu("ui.guild.title");
    TapKey("ui.guild.promote");
    // The button offering the reverse step shows that the promotion has come back to the client.
    EXPECT_TRUE(Game.ShowsKey("ui.guild.demote"));
}

}  // namespace
}  // namespace Tessaril::Testing
