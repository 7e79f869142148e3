/*
 * Checks that the client withstands bad input from three sides: a game server that sends wild
 * messages, a web service that gives hostile replies, and a player who taps and types at random.
 * For the first, the play request is answered with the address of a local peer, and the test then
 * writes frames to the client by hand. The other two drive the client through its screens, and the
 * web service test also checks that the route was really asked. Loops stop at the first failure or
 * after a number of rounds that grows in the long run.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "base/date_time.h"
#include "base/json_writer.h"
#include "client/content/l10n.h"
#include "shared/protocol/combat_messages.h"
#include "shared/protocol/messages.h"
#include "tests/client/app/test_game.h"
#include "tests/e2e/hostile_replies.h"
#include "tests/e2e/wild_messages.h"
#include "tests/shared/loopback_server.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;

class HostileGameServer : public testing::Test {
protected:
    HostileGameServer() {
        Game.Server.AddCharacter();
        Game.Server.Override(
            "/characters/*/play",
            {.Body = JsonObject().Set("ticket", "t").Set("host", "127.0.0.1").Set("port", Peer.Port()).Serialize()});
        Game.SignIn();
        Game.ChooseWorld();
        Game.PressPlay();
        Game.WaitForReplies();
        Peer.Accept();
    }

    /// Sends wild messages, and draws what has come of them. Only a malformed message may raise an error.
    void Storm(int messages) {
        for (int i = 0; i < messages; ++i) Peer.Write(_wild.Next());
        // Messages are handled in order, so once the gold shows this marker, the whole storm
        // before it has been dealt with. The number is new each time, since otherwise the wait
        // could end on the value left by an earlier storm.
        const std::int64_t marker = _nextMarker++;
        Peer.Write(CombatMessages::StatsUpdate({.Gold = marker}).Data());
        Game.WaitUntil([&] { return Game.Player().Stats.Gold == marker; }, "the end of the storm");
        Game.Jump(0.1);
        for (const std::string& error : Game.TakeErrors()) {
            EXPECT_TRUE(error.find("Pacote") != std::string::npos || error.find("inválid") != std::string::npos)
                << error.substr(0, 300);
        }
    }

    /// The player's own windows, one after the other; the server opens the rest.
    void OpenWindow(int turn) {
        auto& panels = const_cast<Panels&>(Game.Panels());
        const std::array flags{&panels.Inventory.Open, &panels.SpellBook.Open,  &panels.Character.Open,
                               &panels.Journal.Open,   &panels.Minimap.BigOpen, &panels.Friends.Open,
                               &panels.Guild.Open,     &panels.Collection.Open, &panels.Events.Open,
                               &panels.Settings.Open,  &panels.MenuOpen};
        panels.CloseAllPanels([](const Frame&) {});
        panels.Collection.Open = false;
        // Eleven flags and one turn without a window: turn 10 opens the menu, 11 leaves all of
        // these closed, and 12 begins again with the inventory.
        if (const std::size_t index = turn % (flags.size() + 1); index < flags.size()) *flags[index] = true;
    }

    /// Reads what the client has sent, up to a ping stamped at `ticks` or later.
    bool PingedSince(std::int64_t ticks) {
        for (Bytes header = Peer.Read(2); header.size() == 2; header = Peer.Read(2)) {
            // The length comes low byte first: 44 and 1 make 44 + 256 = 300. A header shorter than
            // two bytes ends the loop.
            const Bytes body = Peer.Read(header[0] | header[1] << 8);
            PacketReader reader(body);
            if (reader.Opcode() == Opcode::Ping && reader.ReadInt64() >= ticks) return true;
        }
        return false;
    }

    // Declared before Game and therefore destroyed after it, so the peer is still there while the
    // client shuts down.
    LoopbackServer Peer;
    TestGame Game;

private:
    WildMessages _wild;
    std::int64_t _nextMarker = 7'000'000'001;
};

TEST_F(HostileGameServer, CannotStopTheClient) {
    constexpr int Batch = 10;
    Storm(300);
    Peer.Write(
        WorldMessages::EnterWorld("lunaris", 1, {.Id = WildMessages::SelfId, .Position = {410, 546}, .Sprite = "mage"})
            .Data());

    // The usual run makes 400 turns of ten messages, the long one 10,000. The window changes every
    // fourth turn, so each choice meets 40 messages.
    for (int turn = 0; turn < Amount(4'000, 100'000) / Batch && !HasFailure(); ++turn) {
        if (turn % 4 == 0) OpenWindow(turn / 4);
        Storm(Batch);
    }

    // Pings sent during the storm are still waiting to be read. The time taken here tells them
    // from one sent afterwards, which shows that the client is still running.
    const std::int64_t calm = DateTime::UtcNow().Ticks();
    Game.Advance(6, 0.25);
    EXPECT_EQ(Game.Session().Screen, AppScreen::InGame);
    EXPECT_TRUE(PingedSince(calm));
}

TEST_F(HostileGameServer, CannotKeepThePlayerWaitingToEnter) {
    // The server stays talkative, so the connection never falls silent; it just never lets the player in.
    std::int64_t marker = 0;
    const auto chatter = [&](double seconds) {
        // At most a second passes between two messages, and the last jump is cut to fit: 2.5
        // seconds go as 1, 1 and 0.5.
        for (double waited = 0; waited < seconds; waited += 1) {
            ++marker;
            Peer.Write(CombatMessages::StatsUpdate({.Gold = marker}).Data());
            Game.WaitUntil([&] { return Game.Player().Stats.Gold == marker; }, "the chatter");
            Game.Jump(std::min(1.0, seconds - waited));
        }
    };
    chatter(GameConnection::EnterWorldWaitSeconds - 0.5);
    EXPECT_EQ(Game.Session().Screen, AppScreen::Connecting);

    // Goes from half a second before the limit to half a second past it.
    chatter(1);
    Game.WaitFor(AppScreen::Characters);
    EXPECT_EQ(Game.Session().Message, L10n::T("net.disconnect.connection_lost"));
}

/// Goes as far towards the world as the service lets it; every step must end on a screen that takes input.
void TryToPlay(TestGame& game) {
    const auto settle = [&game] {
        const Session& session = game.Session();
        game.WaitUntil(
            [&] {
                return !session.Busy && session.Screen != AppScreen::Update && session.Screen != AppScreen::Connecting;
            },
            "a usable screen");
        game.WaitForReplies();
        return session.Screen;
    };

    ASSERT_EQ(settle(), AppScreen::Login);
    game.Fill("ui.login.email", StandIn::DemoEmail);
    game.Fill("ui.login.password", StandIn::DemoPassword);
    game.TapKey("ui.login.enter");
    // A hostile answer may leave the player on an earlier screen or with a list that lacks the
    // entry. Either is an acceptable end, so the way stops here without failing.
    if (settle() != AppScreen::Worlds || !game.FindText(StandIn::WorldName)) return;
    game.TapText(StandIn::WorldName);
    if (settle() != AppScreen::Characters || !game.FindText(StandIn::DemoName)) return;
    game.PressPlay();
    settle();
}

class HostileWebService : public testing::TestWithParam<const char*> {};

TEST_P(HostileWebService, AlwaysLeavesAUsableScreen) {
    const std::vector<StandIn::Reply> replies = HostileReplies();
    TestGame game;
    game.Server.AddCharacter();
    game.Server.Publish("Items/extra.json", "[]");
    for (const StandIn::Reply& reply : replies) {
        SCOPED_TRACE(reply.Body.substr(0, 20));
        game.Stop();
        // The index of the reply sets the number of spaces, 1 for the first and 6 for the last, so
        // the file differs on every start and stays a valid empty list. If it did not change, a
        // client that had kept the content would have no reason to ask for the files again, and
        // the count below might not rise. The loop variable must stay a reference for this
        // subtraction to work.
        game.Server.Publish("Items/extra.json", "[]" + std::string(&reply - replies.data() + 1, ' '));
        game.Server.Override(GetParam(), reply);
        const std::size_t asked = game.Server.Requests(GetParam()).size();
        game.Restart();
        TryToPlay(game);
        EXPECT_GT(game.Server.Requests(GetParam()).size(), asked);
    }

    // Time-outs run in real time, which only the long run can spare.
    if (Amount(0, 1) == 0) return;
    game.Stop();
    game.Server.Publish("Items/extra.json", "[\n]");
    game.Server.Restore(GetParam());
    game.Server.Hold(GetParam());
    game.Restart();
    TryToPlay(game);
}

INSTANTIATE_TEST_SUITE_P(Endpoints, HostileWebService,
                         testing::Values("/client/version", "/client/content/manifest.json", "/client/content/files/**",
                                         "/events", "/auth/login", "/worlds", "/classes", "/characters",
                                         "/characters/*/play"));

/// One tap, drag, key or word. Half of the taps aim at a text, since blind ones seldom get past a screen.
void Fidget(TestGame& game, Dice& dice) {
    const auto anywhere = [&] {
        return Vec2(dice.Below(game.Machine.Pixels.Width), dice.Below(game.Machine.Pixels.Height));
    };
    const auto texts = game.Texts();
    // Of the ten values, 0 to 3 tap a text, 4 and 5 tap anywhere, 6 drags, 7 types, and 8 and 9
    // press a key. With no text on the screen, 0 to 3 become taps anywhere.
    const int choice = dice.Below(10);
    if (choice < 4 && !texts.empty()) {
        game.Tap(texts[dice.Below(static_cast<int>(texts.size()))].Bounds.Center());
    } else if (choice < 6) {
        game.Tap(anywhere());
    } else if (choice == 6) {
        const Vec2 from = anywhere();
        game.Drag(from, anywhere(), 2);
    } else if (choice == 7) {
        game.Type(dice.Pick({"Aria", "1", "é😀 "}));
    } else {
        game.PressKey(dice.Pick({Key::Escape, Key::Return, Key::Tab, Key::Space, Key::Backspace, Key::I, Key::K, Key::M,
                                 Key::J, Key::C, Key::Q, Key::E, Key::W, Key::A, Key::S, Key::D, Key::Digit1}));
    }
}

class RandomInput : public testing::TestWithParam<bool> {};

TEST_P(RandomInput, BreaksNothingOnAnyScreenOrSize) {
    constexpr int PerRound = 200;
    constexpr std::array<ScreenSize, 5> Sizes{{{320, 240}, {1280, 720}, {720, 1280}, {800, 480}, {2400, 1080}}};
    Dice dice;
    // The usual run has 5 rounds and the long one 250. They share the dice, so each round goes on
    // with new choices. Depths repeat every 4 rounds and sizes every 5, so it takes 20 rounds to
    // meet every pair.
    for (int round = 0; round < Amount(1'000, 50'000) / PerRound && !HasFailure(); ++round) {
        TestGame game({.Mobile = GetParam()}, {.Monsters = true, .Premium = true});
        game.Server.AddCharacter();
        game.WaitFor(AppScreen::Login);
        // 0 stays on the login screen, 1 goes on to the characters, and 2 and 3 both enter the
        // game.
        const int depth = round % 4;
        if (depth >= 1) game.SignIn();
        if (depth >= 1) game.ChooseWorld();
        if (depth >= 2) game.Play();

        const ScreenSize size = Sizes[round % Sizes.size()];
        game.Resize(size.Width, size.Height);
        for (int i = 0; i < PerRound; ++i) {
            Fidget(game, dice);
            game.Server.Advance(0.05);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OnPhone, RandomInput, testing::Bool());

}  // namespace
}  // namespace Tessaril::Testing
