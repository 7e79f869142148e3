/*
 * Checks how the client signs in, enters the world, loses its connection and leaves again, against
 * a test server that can drop, hold, refuse or fall silent. Free tests build their own app or
 * game, while those on the Connection fixture begin in the world. Many follow one path: the link
 * is cut or silenced, game time is moved to either side of a limit, and the screen and message the
 * player ends on are checked. The server's behaviour has to be set before time moves, because an
 * attempt takes whatever answer is in place when it is made.
 */
#include <limits>
#include <utility>

#include <gtest/gtest.h>

#include "client/content/l10n.h"
#include "client/content/spell_catalog.h"
#include "client/world/map/map_view.h"
#include "client/world/world_view.h"
#include "platform/scene/camera.h"
#include "platform/storage/preferences.h"
#include "shared/protocol/messages.h"
#include "tests/client/app/test_game.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;

// The star covers the character's id, so counts and overrides apply to whichever character asks
// for a ticket.
constexpr std::string_view PlayRoute = "/characters/*/play";

// Visits each instance instead of asking whether there is one, so a duplicate left by a restart or
// reconnection counts as 2.
template <class T>
int CountInScene() {
    int count = 0;
    Scene::ForEach<T>([&count](T&) { ++count; });
    return count;
}

TEST(Session, TakesAHostOrAWholeUrlAsItsServer) {
    TestApp app;
    Client::Session session;
    const struct {
        const char* Server;
        const char* Url;
        const char* Host;
    } cases[] = {
        {" play.example.test ", "http://play.example.test:5070", "play.example.test"},
        {"  HTTPS://Play.Example.Test/api// ", "HTTPS://Play.Example.Test/api", "play.example.test"},
        {"http://10.0.0.2:80/", "http://10.0.0.2:80", "10.0.0.2"},
        {" game.test:7000 ", "http://game.test:7000:5070", "game.test:7000"},
    };
    for (const auto& [server, url, host] : cases) {
        session.Server = server;
        EXPECT_EQ(session.LoginUrl(), url);
        EXPECT_EQ(session.LoginHostName(), host);
    }
}

TEST(Session, OnlyADebugBuildRemembersAnotherServer) {
    const TempFolder noAssets;
    for (const bool debug : {false, true}) {
        TestApp app({.Debug = debug, .AssetFolder = noAssets.Path()});
        // Stored before the session is made, because a new session already holds the server it
        // picked.
        Preferences::SetString("server", "elsewhere.test");
        EXPECT_EQ(Client::Session().Server, debug ? "elsewhere.test" : "127.0.0.1");
    }
}

TEST(StartUp, MakesOneApplicationThatShowsTheTownAndMarksAStagingBuild) {
    TestGame game({.Identifier = "com.tessaril.game.hml"});
    // Asking again must add nothing: with a second application the counts below would be 2.
    GameApp::EnsureExists();
    game.WaitFor(AppScreen::Login);

    EXPECT_EQ(CountInScene<GameApp>(), 1);
    EXPECT_EQ(CountInScene<Camera>(), 1);
    EXPECT_EQ(CountInScene<MapView>(), 1);
    EXPECT_FALSE(game.Machine.ScreenMaySleep);
    EXPECT_TRUE(game.Shows("HOMOLOGAÇÃO"));

    const float startX = Camera::Main()->Object().Position().X;
    game.Advance(10, 0.25);
    EXPECT_GT(Camera::Main()->Object().Position().X, startX);

    // In these cases the scale moves in steps of 32 pixels, so heights 576 and 960 share 64 and
    // 1080 reaches 96.
    for (const auto& [height, pixelsPerTile] : {std::pair{200, 32}, {576, 64}, {960, 64}, {1080, 96}}) {
        game.Resize(1280, height);
        EXPECT_FLOAT_EQ(Camera::Main()->PixelsPerUnit(), pixelsPerTile) << height;
    }
}

TEST(StartUp, TakesTheStoredInterfaceScaleUnlessItIsNoSize) {
    // The staging strip is 26 units high whatever the screen shows.
    TestGame game({.Identifier = "com.tessaril.game.hml"});
    game.WaitFor(AppScreen::Login);
    const auto stripHeight = [&game] { return game.FindText("HOMOLOGAÇÃO · servidor de teste").value().Area.Height; };

    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Zero, negative numbers, NaN and infinity cannot be a size and fall back to 1. A stored 2
    // makes the strip 52 high and 0.5 makes it 13.
    const std::pair<float, float> cases[] = {
        {2, 2}, {0.5f, 0.5f}, {0, 1}, {-1, 1}, {std::numeric_limits<float>::quiet_NaN(), 1}, {Infinity, 1}};
    for (const auto& [stored, used] : cases) {
        // Changed while the game runs: the next frame must already use it, without a restart.
        Preferences::SetFloat("settings.ui_scale", stored);
        game.Frame();
        EXPECT_FLOAT_EQ(stripHeight(), 26 * used) << stored;
    }
}

TEST(StartUp, AnnouncesAnEventAtSignInAndOnceADayAfterIt) {
    TestGame game;
    // The override goes in before the restart, so that the new start already finds the event.
    game.Server.Override("/events",
                         {.Body = R"([{"id":"a","name":"Moon Fair","art":"full_moon","login":true,"popup":true}])"});
    game.Restart();
    game.WaitFor(AppScreen::Login);
    game.WaitForReplies();
    EXPECT_TRUE(game.Shows("Moon Fair"));

    game.SignIn();
    // The title's absence stands for the announcement being up. At the second sign-in the title is
    // back, because the day's showing is remembered across the restart.
    EXPECT_FALSE(game.Shows("TESSARIL"));

    game.Restart();
    game.WaitFor(AppScreen::Login);
    game.WaitForReplies();
    game.SignIn();
    EXPECT_TRUE(game.Shows("TESSARIL"));
}

// The fixture is itself the game, so tests call its helpers directly. Its base is built before Id,
// whose initialiser enters the world, so each test starts in play with an id the server knows.
class Connection : public testing::Test, public TestGame {
protected:
    // Returns once the client has noticed the loss and drawn a frame, so the overlay can be tapped
    // and the retry delays count from about here.
    void Lose() {
        Server.Drop(Id);
        WaitUntil([this] { return Reconnecting(); }, "the loss");
        Frame();
    }

    bool Reconnecting() const { return App().Connection().Reconnecting(); }
    // Includes the ticket that EnterWorld asked for, so the first attempt to reconnect makes it 2.
    std::size_t TicketsAsked() const { return Server.Requests(PlayRoute).size(); }

    // Needs all windows closed, because Escape would otherwise close one instead of opening the
    // menu.
    void Choose(std::string_view menuKey) {
        PressKey(Key::Escape);
        TapKey(menuKey);
    }

    // Besides the screen and its message, this checks that the world view is gone, since leaving
    // has to remove it from the scene.
    void ExpectLeft(AppScreen screen, std::string_view message) {
        WaitFor(screen);
        EXPECT_EQ(Session().Message, message);
        EXPECT_FALSE(Reconnecting());
        EXPECT_EQ(CountInScene<WorldView>(), 0);
    }

    static std::string LostText() { return L10n::T("net.disconnect.connection_lost"); }

    const std::int64_t Id = EnterWorld();
};

TEST_F(Connection, PlaysWalksAndSignsOutWithoutLoggingASecret) {
    EXPECT_EQ(CountInScene<MapView>(), 1) << "The backdrop is gone";
    const Position start = Server.State(Id).Position;
    PressKey(Key::D);
    WaitUntil([&] { return Server.State(Id).Position.X == start.X + 1; });
    Sync();
    EXPECT_EQ(World().Self().Tile, Server.State(Id).Position);

    // Copied while signed in, because the request header and the log are compared with it after
    // the sign-out.
    const std::string token = *Session().Api->Token;
    Choose("ui.menu.logout");
    ExpectLeft(AppScreen::Login, "");
    WaitForReplies();
    EXPECT_EQ(Server.Requests("/auth/logout").at(0).Authorization, "Bearer " + token);
    EXPECT_FALSE(Session().SignedIn());
    EXPECT_FALSE(Logged(token) || Logged(StandIn::DemoPassword));
}

TEST_F(Connection, RetriesAtGrowingIntervalsAndGivesUpAfterAMinute) {
    Lose();
    EXPECT_TRUE(Shows(L10n::T("ui.game.reconnecting_hint", 60)));

    // The delays run from one attempt to the next. The third attempt does get a ticket, yet the
    // retries go on, so a ticket alone does not count as being back.
    const struct {
        double Delay;
        StandIn::Reply Reply;
    } attempts[] = {
        {0.5, {.Status = 0}}, {2, {503}}, {3, {200, R"({"ticket": "t"})"}}, {4, {500}}, {5, {503}}, {5, {503}},
    };
    for (const auto& [delay, reply] : attempts) {
        const std::size_t before = TicketsAsked();
        Server.Override(PlayRoute, reply);
        // Stops 0.05 seconds short of the attempt, then goes 0.01 past it, so an attempt that
        // comes early or late fails.
        Jump(delay - 0.05);
        WaitForReplies();
        ASSERT_EQ(TicketsAsked(), before) << delay;
        Jump(0.06);
        WaitForReplies();
        ASSERT_EQ(TicketsAsked(), before + 1) << delay;
    }

    // The delays add up to 19.5 seconds, plus 0.01 for each of six rounds. Forty more make 59.56,
    // just inside the minute, and the next second ends it.
    Jump(40);
    EXPECT_TRUE(Reconnecting());
    Jump(1);
    ExpectLeft(AppScreen::Characters, LostText());
}

TEST_F(Connection, TwelveSecondsOfSilenceReconnect) {
    // Almost three times the twelve-second limit, so the link can only have lasted because of the
    // answers.
    Pass(33);
    WaitForSent(Opcode::Ping, 7);
    Sync();
    EXPECT_FALSE(Reconnecting()) << "Pongs keep it alive";
    EXPECT_GT(Player().PingMs, 0);

    Server.SetSilent(true);
    // The Sync above makes the last message recent, so 11.9 and then 12.1 seconds lie on either
    // side of the limit.
    Jump(11.9);
    EXPECT_FALSE(Reconnecting());
    Jump(0.2);
    EXPECT_TRUE(Reconnecting());

    Server.SetSilent(false);
    // Just past the half second before the first attempt.
    Jump(0.6);
    WaitUntil([this] { return !Reconnecting(); });
    EXPECT_EQ(Session().Screen, AppScreen::InGame);
    Sync();
    EXPECT_FALSE(ShowsKey("ui.game.reconnecting"));
    // The player comes back without a second world view and without the portal sound of a real
    // arrival.
    EXPECT_EQ(CountInScene<WorldView>(), 1);
    EXPECT_EQ(Heard("portal"), 0);
}

TEST_F(Connection, TheMinuteAlsoRunsOutDuringAnAttempt) {
    // Held before the loss, so the first attempt hangs and the minute ends with its request still
    // open.
    Server.Hold(PlayRoute);
    Lose();
    Jump(1);
    WaitUntil([this] { return TicketsAsked() == 2; });
    Jump(60);
    ExpectLeft(AppScreen::Characters, LostText());

    Server.Restore(PlayRoute);
    WaitForReplies();
    EXPECT_EQ(Server.Received(Opcode::Handshake).size(), 1U) << "The late ticket is not used";
}

TEST_F(Connection, ANewConnectionWaitsForTheWorldPastTheMinuteUntilCancelled) {
    WaitForSent(Opcode::Ping);
    Lose();
    Server.SetSilent(true);
    Jump(1);
    WaitForSent(Opcode::Handshake, 2);
    // A second ping shows the new connection is past its handshake, so only the world is still
    // missing. The server fell silent before the attempt for this reason.
    WaitForSent(Opcode::Ping, 2);
    Jump(60);
    Frame();
    EXPECT_TRUE(Reconnecting());
    EXPECT_TRUE(Shows(L10n::T("ui.game.reconnecting_hint", 0)));
    TapKey("ui.game.reconnecting_cancel");
    ExpectLeft(AppScreen::Characters, "");

    // A first connection has no such way out, so its wait ends after twelve seconds.
    PressPlay();
    WaitFor(AppScreen::Connecting);
    Jump(12.1);
    ExpectLeft(AppScreen::Characters, LostText());
}

TEST_F(Connection, ARefusedTicketOrThePlayerEndsTheReconnection) {
    PressKey(Key::Escape);  // The menu lies under the overlay's button.
    Lose();
    TapKey("ui.game.reconnecting_cancel");
    ExpectLeft(AppScreen::Characters, "");

    Play();
    // Set only after Play, which needs a ticket of its own. The Restore further down comes before
    // the next Play for the same reason.
    Server.Override(PlayRoute, {403, R"({"error": "auth.invalid_credentials"})"});
    Lose();
    Jump(1);
    ExpectLeft(AppScreen::Characters, L10n::T("auth.invalid_credentials"));

    Server.Restore(PlayRoute);
    Play();
    // Unlike a refused ticket, an expired session also ends the sign-in, so the player lands on
    // the login screen and not among the characters.
    Server.ExpireSessions();
    Lose();
    Jump(1);
    ExpectLeft(AppScreen::Login, L10n::T("auth.unauthorized"));
    EXPECT_FALSE(Session().SignedIn());
}

TEST_F(Connection, SigningOutWhileReconnectingLeavesTheWorld) {
    PressKey(Key::Escape);
    Lose();
    TapKey("ui.menu.logout");
    ExpectLeft(AppScreen::Login, "");
}

TEST_F(Connection, AKickShowsTheAdministratorsTextOnce) {
    const std::string kicked = L10n::T("net.disconnect.kicked");
    // The text's outer blanks are dropped, and the "{0}" inside it must come through as written.
    Server.Kick(Id, DisconnectReason::Kicked, " Spam {0} ");
    ExpectLeft(AppScreen::Characters, kicked + "\n" + L10n::T("system.admin_kicked", "Spam {0}"));

    Play();
    // No text comes with this kick, so the words of the one before must not appear again.
    Server.Send(Id, Messages::Disconnect(DisconnectReason::Kicked));
    Server.Drop(Id);
    ExpectLeft(AppScreen::Characters, kicked);

    Play();
    // A text of blanks counts as no reason and selects the message for that.
    Server.Kick(Id, DisconnectReason::Banned, "  ");
    ExpectLeft(AppScreen::Characters,
               L10n::T("net.disconnect.banned") + "\n" + L10n::T("system.admin_banned.no_reason"));
}

TEST_F(Connection, ARefusedLogoutStaysAndAnUnansweredOneLeavesAfterFiveSeconds) {
    Deliver(Messages::LogoutResult(true, 0));
    ASSERT_EQ(Session().Screen, AppScreen::InGame) << "Nobody asked";

    Server.RefuseLogout(12);
    Choose("ui.menu.switch_character");
    WaitUntil([this] { return Shows(L10n::T("logout.in_fight", 12)); });
    EXPECT_EQ(World().FightLeft().Seconds, 12);
    // Longer than the five-second wait for an answer, so the refusal must have ended that wait.
    Pass(6);
    ASSERT_EQ(Session().Screen, AppScreen::InGame);

    Server.SetSilent(true);
    Choose("ui.menu.switch_character");
    // 4.8 and then 5.1 seconds lie on either side of the five-second limit.
    Jump(4.8);
    EXPECT_EQ(Session().Screen, AppScreen::InGame);
    Jump(0.3);
    ExpectLeft(AppScreen::Characters, "");
}

TEST_F(Connection, PingsForTwoMinutesInTheBackgroundAndAtOnceAfterwards) {
    WaitForSent(Opcode::Ping);
    Server.SetSilent(true);
    Send(LifecycleEvent::Paused);
    Frame();
    Advance(200, 0.5);
    Send(LifecycleEvent::Resumed);
    Frame();
    EXPECT_FALSE(Reconnecting()) << "Time in the background is not silence";

    // The step comes after every ping.
    PressKey(Key::D);
    WaitForSent(Opcode::Move);
    // One ping came before the pause, 25 in the 100 seconds of background (200 frames of half a
    // second, a ping every four) and one on return.
    EXPECT_EQ(Server.Received(Opcode::Ping).size(), 1 + 25 + 1U);
}

TEST_F(Connection, AMapThatFailsToLoadLeavesTheGame) {
    Deliver(WorldMessages::EnterWorld("atlantis", 1, {.Id = Id, .Name = "Aria"}));
    ExpectLeft(AppScreen::Characters, L10n::T("ui.game.map_failed"));
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1U);
    EXPECT_NE(errors[0].find("atlantis"), std::string::npos);
    // Entering again shows that the failed map left the session usable.
    Play();
}

TEST(ChangingCharacter, ForgetsWhatBelongedToTheLastOne) {
    TestGame game;
    game.Server.AddCharacter({.Name = "Brenna"});
    const std::int64_t id = game.EnterWorld();
    const SpellInfo& spell = *SpellCatalog::Get("power_strike");

    const std::vector<ActiveEffect> buffs{{"haste", 60'000}};
    const std::vector<LootItem> loot{{"gold", 3}};
    for (const Frame& frame : {PartyMessages::Update({.LeaderId = id, .Members = {{.Id = id, .Name = "Aria"}}}),
                               PartyMessages::Invited(77, "Inviter", 9), BuffMessages::Status(buffs),
                               ItemMessages::FoodStatus("bread", 10, 60'000), LootMessages::NearbyLoot(loot),
                               SpellMessages::SpellEffect(id, spell.Id, 0)}) {
        game.Deliver(frame);
    }
    // Gives one flag for each thing remembered, so a failed comparison shows which one was kept or
    // lost.
    const auto remembered = [&] {
        return std::vector{game.Panels().Party.InParty(), game.Panels().Buffs.Count(false) > 1,
                           game.Player().FoodSecondsLeft() > 0, !game.Player().NearbyLoot.empty(),
                           game.Player().CooldownLeft(spell) > 0};
    };
    EXPECT_EQ(remembered(), std::vector(5, true));

    game.Server.Kick(id, DisconnectReason::ServerFull);
    game.WaitFor(AppScreen::Characters);
    EXPECT_EQ(game.Session().Message, L10n::T("net.disconnect.server_full"));
    // Returning to the list clears nothing. The forgetting happens when the next character starts
    // to connect, which the last check pins down.
    EXPECT_EQ(remembered(), std::vector(5, true));

    // Checked before the server can say anything about the new one.
    game.Server.SetSilent(true);
    game.PressPlay("Brenna");
    game.WaitFor(AppScreen::Connecting);
    EXPECT_EQ(remembered(), std::vector(5, false));
}

}  // namespace
}  // namespace Tessaril::Testing
