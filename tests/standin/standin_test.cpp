#include <algorithm>
#include <future>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/number_format.h"
#include "shared/protocol/bank_messages.h"
#include "shared/protocol/buff_messages.h"
#include "shared/protocol/combat_messages.h"
#include "shared/protocol/friend_messages.h"
#include "shared/protocol/guild_messages.h"
#include "shared/protocol/loot_messages.h"
#include "shared/protocol/lumo_messages.h"
#include "shared/protocol/messages.h"
#include "shared/protocol/npc_messages.h"
#include "shared/protocol/party_messages.h"
#include "shared/protocol/plan_messages.h"
#include "shared/protocol/spell_messages.h"
#include "shared/protocol/world_messages.h"
#include "tests/standin/bot.h"

namespace Tessaril::Testing {
namespace {

using namespace Shared;
using StandIn::CharacterState;

// A new character enters the world here, and a beaten one wakes here.
constexpr Position Temple(410, 546);
// At least four tiles to the east must stay open, since the pace test counts four accepted steps
// from here.
constexpr Position Road(436, 547);

/// The ready-made character, in the game.
struct Play {
    // Only the server takes the options. The member initializers below then add the character and
    // sign the bot in, so the test body starts with the player in the game.
    explicit Play(StandIn::Options options = {}) : Server(std::move(options)) {}

    // A snapshot by value: fetch it again after each action.
    CharacterState State() const { return Server.State(Id); }

    // Finds the first entry of that kind. When there is none the result is a default `ItemView`,
    // so the caller's expectation fails instead of the lookup.
    ItemView Carried(std::string_view itemId) const {
        // Kept in a named copy, because `State` returns a temporary and the iterator must not
        // outlive it.
        const std::vector<ItemView> backpack = State().Inventory.Backpack;
        const auto found = std::ranges::find(backpack, itemId, &ItemView::DefId);
        return found != backpack.end() ? *found : ItemView{};
    }

    // Gives the server's verdict on one step. `Last` raises when no verdict came, so silence is
    // not mistaken for a refusal.
    bool Step(Direction direction) {
        Me.Do(WorldMessages::Move(direction, 1));
        return WorldMessages::ReadMoveResult(Me.Last(Opcode::MoveResult)).Accepted;
    }

    /// Talks to an NPC and gives these answers. Returns its entity id.
    std::int64_t Talk(std::string_view npc, std::initializer_list<std::string_view> answers) {
        const std::int64_t id = Server.NpcId(npc);
        Me.Do(NpcMessages::Talk(id));
        for (const std::string_view answer : answers) {
            // Read anew for each answer, as a choice can open another dialog with its own list.
            // The server is told the position in that list, not the text: the second option is
            // sent as 1.
            const std::vector<std::string> options = NpcMessages::ReadDialog(Me.Last(Opcode::NpcDialog)).Options;
            const auto found = std::ranges::find(options, answer);
            // Not a fatal assertion, which GoogleTest allows only in functions that return void.
            EXPECT_NE(found, options.end()) << answer << " is not offered";
            Me.Do(NpcMessages::Choose(id, static_cast<std::uint8_t>(found - options.begin())));
        }
        // Callers need it to address later messages, such as a purchase, to the same NPC.
        return id;
    }

    // The order of these three matters: the id comes from the server, and the bot needs both. They
    // are destroyed in reverse, so the bot goes before its server.
    StandIn::Server Server;
    std::int64_t Id = Server.AddCharacter();
    Bot Me{Server, TicketFor(Server, Id)};
};

TEST(StandInThreads, AdmitsOnlyAFreshTicketOfTheOwner) {
    StandIn::Server server;
    const std::int64_t id = server.AddCharacter();
    EXPECT_EQ(TicketFor(server, id, "other@example.test"), "");

    const std::string ticket = TicketFor(server, id);
    Bot first(server, ticket);
    EXPECT_EQ(WorldMessages::ReadEnterWorld(first.Last(Opcode::EnterWorld)).Self.Position, Temple);
    // The first bot has used this ticket up, so a second handshake with it is turned away.
    EXPECT_EQ(Bot(server, ticket).Connection.DisconnectReason(), DisconnectReason::InvalidToken);

    Bot second(server, TicketFor(server, id));
    // `first` has sent nothing since, so it must listen to learn that the newer session closed it.
    first.Listen();
    EXPECT_EQ(first.Connection.DisconnectReason(), DisconnectReason::LoggedInElsewhere);
    // The end of the old connection must not mark the character offline, as the new one now holds
    // it.
    EXPECT_TRUE(server.State(id).Online);

    second.Do(Messages::Pong(0));
    EXPECT_EQ(second.Connection.DisconnectReason(), DisconnectReason::UnsupportedMessage);
}

TEST(StandInThreads, RefusesATakenPortAndStopsUnderAHeldRequest) {
    // In an optional, so that the test can destroy the server while a request is still open.
    std::optional<StandIn::Server> server(std::in_place);
    const std::string url = server->Url();
    // The port follows the last colon; an earlier one belongs to the URL's scheme.
    EXPECT_THROW(StandIn::Server({.Port = *Number::ParseInt(url.substr(url.rfind(':') + 1))}), IoError);

    // Status 0 is what `Ask` reports for a failed connection, so this override makes the route
    // fail without any HTTP answer.
    server->Override("GET /classes", {.Status = 0});
    EXPECT_EQ(Ask(*server, "/classes").Status, 0);
    server->Restore("GET /classes");
    EXPECT_EQ(Ask(*server, "/classes").Body.Items().size(), 4U);

    server->Hold("/events");
    // `Ask` blocks until it is answered, so it gets its own thread. The loop below waits until the
    // server has noted the request; otherwise the reset could come before there is anything to
    // hold.
    const auto held = std::async(std::launch::async, [&running = *server] { return Ask(running, "/events"); });
    while (server->Requests("/events").empty()) std::this_thread::yield();
    // Has to return although the request is open. The future's destructor then waits for the
    // thread, so the test can only end if the request was let go too.
    server.reset();
}

TEST(StandInThreads, ChecksStepsAndLeadsThroughPassages) {
    Play play({.CheckPace = true});
    play.Server.Place(play.Id, {409, 545});
    EXPECT_FALSE(play.Step(Direction::West)) << "the priest stands there";

    play.Server.Place(play.Id, Road);
    int accepted = 0;
    // The clock is not advanced between the ten steps, so the first four are taken and the other
    // six refused.
    for (int i = 0; i < 10; ++i) accepted += play.Step(Direction::East) ? 1 : 0;
    EXPECT_EQ(accepted, 4) << "one under way and three queued";

    // Where to stand, then the map and the tile that one step north must lead to. The first
    // passage keeps x and y and changes only the third coordinate.
    const std::tuple<Position, std::string, Position> passages[] = {
        {{397, 552}, "lunaris", {397, 552, 1}},
        {{572, 544}, "luar", {36, 16}},
    };
    for (const auto& [from, map, to] : passages) {
        play.Server.Place(play.Id, from);
        // Lets time pass, so that steps still pending from before do not make the pace check
        // refuse the next one.
        play.Server.Advance(2);
        EXPECT_TRUE(play.Step(Direction::North));
        const EnterWorldPayload entered = WorldMessages::ReadEnterWorld(play.Me.Last(Opcode::EnterWorld));
        EXPECT_EQ(entered.MapId, map);
        EXPECT_EQ(entered.Self.Position, to);
    }
    // Relies on the table's last row having left the player on `luar`.
    EXPECT_TRUE(play.Step(Direction::North) && play.Step(Direction::North));
    EXPECT_EQ(play.State().MapId, "luar") << "a key that is still held must not lead straight back";
}

TEST(StandInThreads, ANewcomerHuntsLootsAndHandsInTheQuest) {
    Play play;
    play.Talk("npc_priest", {"npc.priest.opt_quest", "npc.priest.opt_accept"});
    play.Server.Place(play.Id, Road);
    for (int i = 0; i < 5; ++i) {
        // The rat stands two tiles east of the player, 438 - 436. The later step to 437 leaves one
        // tile between the two positions, and that releases the waiting spell.
        play.Me.Do(CombatMessages::Attack(play.Server.PlaceMonster("rat", {438, 547})));
        play.Server.Advance(1);
        // Attacking alone must not walk the player towards the target.
        EXPECT_EQ(play.State().Position, Road);
        // Out of range, the spell waits for the step.
        play.Me.Do(SpellMessages::CastSpell("power_strike", play.State().TargetId));
        EXPECT_FALSE(play.Me.Heard(Opcode::SpellEffect));
        play.Step(Direction::East);
        EXPECT_TRUE(play.Me.Heard(Opcode::SpellEffect));
        // Each rat has to be dead by the end of its round, or the loot counts below fall short of
        // five.
        play.Server.Advance(8);
        play.Step(Direction::West);
    }
    play.Me.Do(Messages::Logout());
    EXPECT_FALSE(Messages::ReadLogoutResult(play.Me.Last(Opcode::LogoutResult)).Allowed);

    // Takes one kind from all the remains at once and must leave the tails lying. The area loot
    // afterwards takes the rest, so nothing is listed nearby.
    play.Me.Do(LootMessages::TakeLootItem("cheese", Rarity::Common));
    EXPECT_EQ(play.Carried("cheese").Quantity, 5);
    EXPECT_EQ(play.Carried("rat_tail").Quantity, 0);
    play.Me.Do(LootMessages::LootArea(3));
    EXPECT_EQ(play.Carried("rat_tail").Quantity, 5);
    EXPECT_TRUE(LootMessages::ReadNearbyLoot(play.Me.Last(Opcode::NearbyLoot)).empty());

    play.Server.Place(play.Id, Temple);
    // Read just before the quest is handed in, so that only the reward is measured and not what
    // the hunt brought.
    const std::int64_t gold = play.State().Gold;
    play.Talk("npc_priest", {"npc.priest.opt_done"});
    EXPECT_TRUE(NpcMessages::ReadQuests(play.Me.Last(Opcode::QuestUpdate)).at(0).Completed);
    EXPECT_EQ(play.State().Gold, gold + 200);
    EXPECT_GT(play.State().Level, 1);

    // Putting the helmet on moves it from the backpack to the equipment, and the weight counts
    // both.
    const int weight = play.State().Inventory.WeightCenti;
    play.Me.Do(ItemMessages::UseItem(play.Carried("helmet_leather").Id));
    EXPECT_EQ(play.State().Inventory.Equipment.size(), 3U);
    EXPECT_EQ(play.State().Inventory.WeightCenti, weight);
}

TEST(StandInThreads, GreetsANewcomerOnceNoSubclassChoiceIsWaiting) {
    StandIn::Server server({.Greeting = true});
    {
        // Lives only in this block, so the first visitor has left before the next one enters.
        Bot fresh(server, TicketFor(server, server.AddCharacter()));
        EXPECT_TRUE(fresh.Heard(Opcode::NpcDialog));
    }

    const std::int64_t veteran = server.AddCharacter({.Name = "Borin"});
    // Must come before the bot joins, so that the subclass choice is already waiting on entry.
    server.Edit(veteran, [](CharacterState& state) { state.Level = 20; });
    Bot chooser(server, TicketFor(server, veteran));
    EXPECT_FALSE(SpellMessages::ReadPlayerInfo(chooser.Last(Opcode::PlayerInfo)).SubclassOptions.empty());
    EXPECT_FALSE(chooser.Heard(Opcode::NpcDialog)) << "the greeting would lie under the subclass choice";
    chooser.Do(SpellMessages::ChooseSubclass("warrior_paladin"));
    EXPECT_TRUE(chooser.Heard(Opcode::NpcDialog));
}

TEST(StandInThreads, WolvesHuntThePlayerWhoWakesAtTheTemple) {
    Play play({.Monsters = true});
    play.Server.Place(play.Id, {459, 555});
    // Moves in steps of one second and stops as soon as the player is back at the temple. The
    // limit of 300 only ends a run in which that never happens, and the next check then fails.
    for (int seconds = 0; seconds < 300 && play.State().Position != Temple; ++seconds) play.Server.Advance(1);
    EXPECT_EQ(play.State().Position, Temple);
    EXPECT_GT(play.State().Hp, 0);
}

TEST(StandInThreads, TradeNeitherMakesNorLosesAnything) {
    Play play;
    const std::int64_t smith = play.Talk("npc_blacksmith", {"npc.common.opt_shop"});
    play.Me.Do(NpcMessages::Buy(smith, "sword_iron", 1));
    EXPECT_EQ(play.Me.Notice(), "shop.not_enough_gold");
    play.Me.Do(NpcMessages::Buy(smith, "boots_leather", 1));
    play.Me.Do(NpcMessages::Sell(smith, play.Carried("bread").Id));
    // The boots cost 60 and the bread brings 3, which leaves 43. The refused sword must cost
    // nothing.
    EXPECT_EQ(play.State().Gold, 100 - 60 + 3);

    const std::int64_t keeper = play.Talk("npc_depot", {"npc.depot.opt_open"});
    const std::int64_t gift = PlanMessages::ReadGifts(play.Me.Last(Opcode::GiftList)).Gifts.at(0).Id;
    // Claimed twice on purpose, since a gift may count only once.
    for (int i = 0; i < 2; ++i) play.Me.Do(PlanMessages::Claim(keeper, gift));
    play.Me.Do(BankMessages::Gold(keeper, 1000));
    play.Me.Do(BankMessages::Gold(keeper, -100));
    play.Me.Do(BankMessages::Deposit(keeper, play.Carried("boots_leather").Id));
    const DepotView depot = BankMessages::ReadDepot(play.Me.Last(Opcode::DepotOpen));
    // A positive amount pays in and a negative one takes out. The figures fit a single gift of
    // 100: 43 + 100 = 143 go in although 1000 were asked for, and 100 come out. A second gift
    // would leave 143.
    EXPECT_EQ(depot.BankGold, 43);

    // Fills the backpack to 20 entries: with 3 in it, 17 are given. This needs each piece to take
    // a slot of its own.
    play.Server.Give(play.Id, "wraps_cloth", 20 - static_cast<int>(play.State().Inventory.Backpack.size()));
    play.Me.Do(BankMessages::Withdraw(keeper, depot.Items.at(0).Id));
    EXPECT_EQ(play.Me.Notice(), "inventory.full");
    play.Me.Do(ItemMessages::MoveItem(play.Carried("wraps_cloth").Id, MoveItemTarget::Discard));
    // The refused attempt must have left the boots in the depot, under the same id.
    play.Me.Do(BankMessages::Withdraw(keeper, depot.Items.at(0).Id));
    EXPECT_EQ(play.Carried("boots_leather").Quantity, 1);

    const std::int64_t carrier = play.Talk("npc_carrier", {"npc.carrier.opt_travel"});
    play.Me.Do(BankMessages::Travel(carrier, 0));
    EXPECT_EQ(play.State().Position, Position(484, 468));
    EXPECT_EQ(play.State().Gold, 60);
    // The trip has taken the player away from the carrier, so a second one is refused.
    play.Me.Do(BankMessages::Travel(carrier, 0));
    EXPECT_EQ(play.Me.Notice(), "loot.too_far");
}

TEST(StandInThreads, MountsAndBuffsChangeTheSpeedThatTheClientIsTold) {
    Play play;
    // Takes the latest spawn message, whoever it describes: the player in the first half, the monk
    // in the second.
    const auto toldSpeed = [&] {
        return WorldMessages::ReadEntitySpawn(play.Me.Last(Opcode::EntitySpawn)).TilesPerSecond;
    };
    play.Server.Place(play.Id, {411, 549});
    play.Me.Do(LumoMessages::Buy(play.Talk("npc_premium", {"npc.premium.opt_shop"}), 3));
    play.Me.Do(WorldMessages::SetMount(true, "mount_javali_brumas"));
    // Owning the mount is not enough; riding it needs premium as well.
    EXPECT_EQ(play.Me.Notice(), "premium.required");
    play.Me.Do(Messages::DevCommand("premium meia"));
    play.Me.Do(WorldMessages::SetMount(true, "mount_javali_brumas"));
    // The mount adds 30 percent: 3.5 x 1.3 = 4.55.
    EXPECT_DOUBLE_EQ(toldSpeed(), 4.55);
    play.Me.Do(Messages::DevCommand("premium off"));
    // The end of premium also ends the ride, with no `SetMount` from the client.
    EXPECT_DOUBLE_EQ(toldSpeed(), 3.5);

    const std::int64_t monkId = play.Server.AddCharacter({.Name = "Bo", .ClassId = "monk"});
    Bot monk(play.Server, TicketFor(play.Server, monkId));
    monk.Do(Messages::DevCommand("level 4"));
    play.Me.Listen();
    // Measured after the level command, so that a change of level cannot pass for the effect of
    // the spell.
    const double plain = toldSpeed();
    monk.Do(SpellMessages::CastSpell("wind_step", 0));
    EXPECT_EQ(BuffMessages::ReadStatus(monk.Last(Opcode::BuffStatus)).at(0).RemainingMs, 8000);
    play.Me.Listen();
    EXPECT_GT(toldSpeed(), plain);
    // Exactly the 8000 ms that the buff had left.
    play.Server.Advance(8);
    play.Me.Listen();
    EXPECT_DOUBLE_EQ(toldSpeed(), plain);
}

TEST(StandInThreads, TwoPlayersTeamUpWhisperAndFoundAGuild) {
    Play play;
    const std::int64_t otherId = play.Server.AddCharacter({.Name = "Bram"});
    Bot other(play.Server, TicketFor(play.Server, otherId));

    other.Do(PartyMessages::Respond(play.Id, true));
    EXPECT_FALSE(other.Heard(Opcode::PartyUpdate)) << "nobody invited him";
    play.Me.Do(PartyMessages::Invite(otherId));
    other.Do(PartyMessages::Respond(play.Id, true));
    EXPECT_EQ(PartyMessages::ReadUpdate(other.Last(Opcode::PartyUpdate)).LeaderId, play.Id);

    play.Me.Do(FriendMessages::Request(otherId));
    other.Do(FriendMessages::Respond(play.Id, true));
    play.Me.Do(FriendMessages::Whisper(otherId, " hello "));
    other.Listen();
    // The server trims the spaces around the text.
    EXPECT_EQ(FriendMessages::ReadWhisperLine(other.Last(Opcode::WhisperMessage)).Text, "hello");

    play.Server.Edit(play.Id, [](CharacterState& state) {
        state.Level = 20;
        state.Gold = 10000;
    });
    play.Me.Do(GuildMessages::Create("Night Watch", "nw"));
    play.Me.Do(GuildMessages::Invite(otherId));
    other.Do(GuildMessages::Respond(play.Id, true));
    other.Do(GuildMessages::Kick(play.Id));
    EXPECT_FALSE(other.Heard(Opcode::GuildInfo)) << "a member cannot remove the leader";

    play.Me.Do(GuildMessages::Leave());
    // A party of two cannot go on with one player online, so this closes it and also shows the
    // friend as offline.
    play.Server.Drop(play.Id);
    // Gathers the news of both the leaving and the drop, as `other` has sent nothing since its
    // attempt to kick.
    other.Listen();
    // Leadership passes to the member who stays.
    EXPECT_EQ(GuildMessages::ReadInfo(other.Last(Opcode::GuildInfo)).MyRank, GuildRank::Leader);
    EXPECT_FALSE(FriendMessages::ReadList(other.Last(Opcode::FriendList)).Friends.at(0).Online());
    EXPECT_TRUE(other.Heard(Opcode::PartyClosed));
}

TEST(StandInThreads, TheStaffAnswersATicketThatOnlyItsAuthorCanRead) {
    Play play({.RealTime = true, .Staff = true});
    const std::string token = SignIn(play.Server);
    const std::string ticket =
        R"({"category": "bug", "subject": "Stuck", "message": "I cannot move.", "screenshot": null})";
    EXPECT_EQ(Ask(play.Server, "/support/tickets", token, ticket).Body["id"].Int(), 1);
    // Another account is told that the ticket does not exist, not that it is forbidden.
    EXPECT_EQ(Ask(play.Server, "/support/tickets/1", SignIn(play.Server, "other@example.test")).Status, 404);

    play.Server.Advance(5);
    play.Me.Listen();
    EXPECT_EQ(play.Me.Notice(), "system.support_reply");
    EXPECT_EQ(Ask(play.Server, "/support/unread", token).Body["count"].Int(), 1);
    // The player's message and the reply. Opening the ticket also marks the reply as read, so the
    // unread count must be checked once before this and once after.
    EXPECT_EQ(Ask(play.Server, "/support/tickets/1", token).Body["messages"].Items().size(), 2U);
    EXPECT_EQ(Ask(play.Server, "/support/unread", token).Body["count"].Int(), 0);
}

}  // namespace
}  // namespace Tessaril::Testing
