/*
 * Plays the way from sign-in to the game by tapping and typing in a whole running app, then
 * compares the screen, the message and the requests that its test server received. After taps a
 * button and lets Settled wait out the request and report what is shown, while On builds the pair
 * to expect. Server.Override and Server.Hold shape the answers, so they have to come before the
 * action they are meant for, and they last until replaced or restored. Each test builds its own
 * TestGame, and Restart starts the app again within it to show what is remembered.
 */
#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text.h"
#include "base/text_fill.h"
#include "client/content/content_store.h"
#include "client/content/l10n.h"
#include "client/kit/text_input.h"
#include "platform/storage/preferences.h"
#include "shared/protocol/messages.h"
#include "tests/client/app/test_game.h"
#include "tests/support/test_bridge.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;
using StandIn::DemoEmail;
using StandIn::DemoName;
using StandIn::DemoPassword;

constexpr std::string_view NetworkError = "ui.common.error_network";
constexpr std::string_view VersionRoute = "/client/version";

/// The screen and the message once no request is running, in a form that reads well when it differs.
std::pair<int, std::string> Settled(TestGame& game) {
    // If the tap started no request, Busy is already false and the wait ends at once, so this also
    // serves buttons that only change the screen or are refused locally.
    game.WaitUntil([&] { return !game.Session().Busy; }, "the request");
    game.Frame();
    return {static_cast<int>(game.Session().Screen), game.Session().Message};
}

std::pair<int, std::string> On(AppScreen screen, std::string_view messageKey = {}) {
    // The key is translated here because the session holds the finished text and not the key.
    return {static_cast<int>(screen), L10n::T(messageKey)};
}

std::pair<int, std::string> After(TestGame& game, std::string_view buttonKey) {
    game.TapKey(buttonKey);
    return Settled(game);
}

void TypeCredentials(TestGame& game, std::string_view email = DemoEmail, std::string_view password = DemoPassword) {
    // The app may still be checking for updates, and the fields exist only on the login screen.
    game.WaitFor(AppScreen::Login);
    game.Fill("ui.login.email", email);
    game.Fill("ui.login.password", password);
}

void OpenCharacters(TestGame& game) {
    // The character has to be on the server before the world is chosen, since the list is loaded
    // then.
    game.Server.AddCharacter();
    game.SignIn();
    game.ChooseWorld();
}

void TypeNameToDelete(TestGame& game, std::string_view typed) {
    // The prompt names DemoName whatever is typed, so the character to delete must bear that name.
    const Rect prompt = game.FindText(L10n::T("ui.characters.delete_type", DemoName)).value().Area;
    // The field is found by its place, 44 units below the middle of the prompt. Selecting all
    // first makes the new text replace what an earlier try left there.
    game.Tap(prompt.Center() + Vec2(0, 44));
    game.PressKey(Key::A, {.Control = true});
    game.Type(typed);
}

bool ShowsPassword(const TestGame& game) {
    // Password fields draw bullets, so two in a row mean that one is filled.
    return game.Shows("••");
}

std::string LastBody(const TestGame& game, std::string_view route) {
    const auto requests = game.Server.Requests(route);
    // A text instead of a failure on an empty list makes the comparison in the test fail with a
    // readable reason.
    return requests.empty() ? "no request" : requests.back().Body;
}

/// The first check may already have been answered, so the app starts again to meet the prepared server.
void RestartUntilShown(TestGame& game, std::string_view key) {
    game.Restart();
    // Callers also pass plain text such as "Fresh title", which relies on L10n::T returning a key
    // it does not know unchanged.
    game.WaitUntil([&] { return game.Shows(L10n::T(key)); }, key);
}

TEST(SignIn, RegistersAndVerifiesWithTheMailedCode) {
    TestGame game;
    // The spaces show the difference between the fields: the request below carries the address
    // trimmed but the password exactly as typed.
    TypeCredentials(game, " new@example.test ", " pass word ");
    ASSERT_EQ(After(game, "ui.login.register"), On(AppScreen::Verify, "ui.auth.code_sent"));
    EXPECT_EQ(LastBody(game, "/auth/register"),
              R"({"email":"new@example.test","password":" pass word ","locale":"en"})");

    // The wait is still running, so this tap must do nothing; the empty list of resend requests
    // below proves it.
    game.TapText("Resend in 60 s");
    // The letter uses up one of the six places before it is dropped: "12a4567" is cut to "12a456"
    // and leaves "12456". With five digits the code is incomplete and is refused without a
    // request.
    game.Fill("ui.auth.code", "12a4567");
    EXPECT_TRUE(game.FindText("12456"));
    EXPECT_EQ(After(game, "ui.auth.confirm"), On(AppScreen::Verify, "ui.auth.code_incomplete"));
    EXPECT_TRUE(game.Server.Requests("/auth/verify").empty());
    EXPECT_TRUE(game.Server.Requests("/auth/resend").empty());

    game.Jump(60);
    EXPECT_EQ(After(game, "ui.auth.resend"), On(AppScreen::Verify, "ui.auth.code_resent"));
    // Read after the resend, so that it is the code which is valid now.
    const std::string code = game.Server.Code("new@example.test");
    // Picks a wrong code that cannot happen to equal the mailed one.
    game.Fill("ui.auth.code", code == "000000" ? "111111" : "000000");
    EXPECT_EQ(After(game, "ui.auth.confirm"), On(AppScreen::Verify, "auth.invalid_code"));

    game.Fill("ui.auth.code", code);
    game.PressKey(Key::Return);
    EXPECT_EQ(Settled(game), On(AppScreen::Worlds));

    // After a new start the address is filled in again, but the password is not.
    game.Restart();
    game.WaitFor(AppScreen::Login);
    EXPECT_TRUE(game.FindText("new@example.test"));
    EXPECT_FALSE(ShowsPassword(game));
}

TEST(SignIn, EachReplyLeadsToItsScreenAndMessage) {
    struct Case {
        std::string_view Button;
        StandIn::Reply Reply;
        std::string_view Message;
        AppScreen Screen = AppScreen::Login;
    };
    // An error named in the body wins over the status: 429 with "auth.banned" shows the ban, while
    // 429 with unreadable text shows the rate limit. A success without a usable token counts as a
    // network error. Only 403 with "auth.email_not_verified" leads to the code screen, since the
    // same error with 400 stays on the login screen. That case comes last because the login
    // buttons are gone after it.
    const Case cases[] = {
        {"ui.login.enter", {401, R"({"error":"auth.invalid_credentials"})"}, "auth.invalid_credentials"},
        {"ui.login.enter", {403, R"({"error":"auth.banned"})"}, "auth.banned"},
        {"ui.login.enter", {400, R"({"error":"auth.email_not_verified"})"}, "auth.email_not_verified"},
        {"ui.login.enter", {429, "slow down"}, "ui.auth.too_many_requests"},
        {"ui.login.enter", {429, R"({"error":"auth.banned"})"}, "auth.banned"},
        {"ui.login.enter", {0}, NetworkError},
        {"ui.login.enter", {200, "{}"}, NetworkError},
        {"ui.login.enter", {200, "[]"}, NetworkError},
        {"ui.login.enter", {200, R"({"token":{}})"}, NetworkError},
        {"ui.login.register", {200, R"({"verify":"true"})"}, "ui.login.registered"},
        {"ui.login.register", {409, R"({"error":"auth.email_taken","verify":true})"}, "auth.email_taken"},
        {"ui.login.enter",
         {403, R"({"error":"auth.email_not_verified"})"},
         "auth.email_not_verified",
         AppScreen::Verify},
    };
    TestGame game;
    TypeCredentials(game);
    for (const Case& each : cases) {
        // The wildcard covers login and registration alike, and each round replaces the reply of
        // the one before.
        game.Server.Override("/auth/*", each.Reply);
        EXPECT_EQ(After(game, each.Button), On(each.Screen, each.Message)) << each.Reply.Body;
        EXPECT_FALSE(game.Session().SignedIn());
    }

    // No code was sent just now, so one may be asked for at once; a rate limit starts the wait as well.
    game.Server.Override("/auth/*", {429, ""});
    EXPECT_EQ(After(game, "ui.auth.resend"), On(AppScreen::Verify, "ui.auth.too_many_requests"));
    EXPECT_TRUE(game.Shows("Resend in 60 s"));
    EXPECT_EQ(After(game, "ui.common.back"), On(AppScreen::Login));
}

TEST(SignIn, EnterSignsInOnceAndNothingActsMeanwhile) {
    TestGame game;
    TypeCredentials(game);
    game.TapText(L10n::T("ui.auth.support_line", SignInScreen::SupportEmail));
    EXPECT_EQ(game.Machine.OpenedUrls, std::vector{Text::Concat("mailto:", SignInScreen::SupportEmail)});

    // Keeps the answer back, so the key press and taps that follow all fall into the time of the
    // open request.
    game.Server.Hold("/auth/login");
    game.PressKey(Key::Return);
    EXPECT_TRUE(game.ShowsKey("ui.common.wait"));
    game.PressKey(Key::Return);
    game.TapKey("ui.login.register");
    game.TapKey("ui.auth.forgot_link");
    EXPECT_EQ(game.Session().Screen, AppScreen::Login);

    game.Server.Restore("/auth/login");
    EXPECT_EQ(Settled(game), On(AppScreen::Worlds));
    // Counts every kind of account request, so a second login, a registration or a reset mail
    // would each be noticed.
    EXPECT_EQ(game.Server.Requests("/auth/*").size(), 1u);
}

TEST(SignIn, ResetsAPasswordAndKeepsEverySecretOutOfLogAndFiles) {
    constexpr std::string_view NewPassword = "eightchr";
    TestGame game({.Debug = true});
    game.Server.AddCharacter();
    // An address without an @ is refused before anything is sent, which the count of two below
    // confirms: one request for the first mail and one for the resend.
    TypeCredentials(game, "nobody");
    game.TapKey("ui.auth.forgot_link");
    EXPECT_EQ(After(game, "ui.auth.send_code"), On(AppScreen::Forgot, "auth.invalid_email"));
    game.Fill("ui.login.email", DemoEmail);
    ASSERT_EQ(After(game, "ui.auth.send_code"), On(AppScreen::Reset, "ui.auth.reset_sent"));
    game.Jump(60);
    EXPECT_EQ(After(game, "ui.auth.resend"), On(AppScreen::Reset, "ui.auth.code_resent"));
    // On this screen a resend goes through the same route as the first mail.
    EXPECT_EQ(game.Server.Requests("/auth/forgot").size(), 2u);

    // Fills both password fields anew each time but leaves the code alone, so the code has to be
    // typed only once.
    const auto change = [&](std::string_view password, std::string_view repeated) {
        game.Fill("ui.auth.new_password", password);
        game.Fill("ui.auth.repeat_password", repeated);
        return After(game, "ui.auth.change_password");
    };
    const std::string code = game.Server.Code(DemoEmail);
    // No code is typed yet, and this is reported first although the passwords are also too short
    // and different.
    EXPECT_EQ(change("short", "other"), On(AppScreen::Reset, "ui.auth.code_incomplete"));
    game.Fill("ui.auth.code", code);
    // Seven characters but eight bytes in UTF-8. The refusal shows that characters are counted, as
    // the eight of NewPassword are enough.
    EXPECT_EQ(change("séptimo", "séptimo"), On(AppScreen::Reset, "auth.invalid_password"));
    // Differs only in the case of the first letter, so the comparison has to be exact.
    EXPECT_EQ(change(NewPassword, "Eightchr"), On(AppScreen::Reset, "ui.auth.password_mismatch"));
    // All three refusals came from the app itself.
    EXPECT_TRUE(game.Server.Requests("/auth/reset").empty());
    ASSERT_EQ(change(NewPassword, NewPassword), On(AppScreen::Login, "ui.auth.password_changed"));
    EXPECT_FALSE(ShowsPassword(game));

    game.SignIn(DemoEmail, NewPassword);
    game.ChooseWorld();
    game.Play();
    const std::string token = game.Session().Api.value().Token.value();
    // The ticket is taken from the first handshake packet, as the game server received it.
    const std::string ticket = [&] {
        const Body handshake = game.Server.Received(Opcode::Handshake).at(0);
        PacketReader reader(handshake);
        return Messages::ReadHandshake(reader).SessionToken;
    }();
    // The files are read only after the app has stopped, so what it writes while closing is
    // searched too.
    game.Stop();

    std::string kept = Text::Join(game.LogLines(), "\n");
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.DataFolder())) {
        if (file.is_regular_file()) kept += Files::ReadText(file.path());
    }
    // The address is expected in the log or the files. Without this hit, a search that read
    // nothing would pass the checks below.
    EXPECT_NE(kept.find(DemoEmail), std::string::npos);
    for (const std::string_view secret : {DemoPassword, NewPassword, {code}, {token}, {ticket}}) {
        EXPECT_EQ(kept.find(secret), std::string::npos) << secret;
    }
}

TEST(SignIn, TheOnScreenKeyboardDoesNotOutliveItsField) {
    TestGame game({.Mobile = true});
    game.WaitFor(AppScreen::Login);
    // The field lies 40 units below the middle of its label.
    game.Tap(game.FindText("Password").value().Bounds.Center() + Vec2(0, 40));
    game.Type(DemoPassword);
    ASSERT_TRUE(TextInput::IsEditing("login.password"));

    // Leaves the screen while the field is still being edited; the keyboard with its "done" button
    // has to go with it.
    game.TapKey("ui.auth.forgot_link");
    EXPECT_EQ(Settled(game), On(AppScreen::Forgot));
    EXPECT_FALSE(game.ShowsKey("ui.common.done"));
}

TEST(Characters, AreCreatedAndDeletedOnlyByTheirName) {
    TestGame game;
    game.SignIn();
    game.ChooseWorld();
    EXPECT_TRUE(game.ShowsKey("ui.characters.empty"));
    EXPECT_TRUE(game.Shows("Your characters  ·  Lunaris"));

    game.TapKey("ui.characters.new");
    game.Fill("ui.create.name", "x");
    EXPECT_EQ(After(game, "ui.create.create"), On(AppScreen::Create, "character.invalid_name"));
    // The name is sent trimmed. It also has to match DemoName, because TypeNameToDelete looks for
    // a prompt with that name.
    game.Fill("ui.create.name", " Aria ");
    game.TapKey("class.monk.name");
    game.TapKey("ui.create.male");
    ASSERT_EQ(After(game, "ui.create.create"), On(AppScreen::Characters));
    EXPECT_EQ(LastBody(game, "POST /characters"), R"({"name":"Aria","classId":"monk","sex":"male","worldId":1})");
    EXPECT_TRUE(game.Shows("Monk  ·  Level 1"));

    game.TapKey("ui.characters.delete");
    // One letter off: the confirm button then starts no request and the dialogue stays open.
    TypeNameToDelete(game, "Arya");
    game.TapKey("ui.characters.delete_confirm");
    EXPECT_FALSE(game.Session().Busy);
    // What lies under the dialogue is still drawn, but disabled.
    EXPECT_FALSE(game.FindText("Play").value().Enabled);
    game.TapKey("ui.common.cancel");
    EXPECT_FALSE(game.ShowsKey("ui.characters.delete_title"));
    EXPECT_TRUE(game.Server.Requests("/characters/*/delete").empty());

    game.TapKey("ui.characters.delete");
    // Case and outer spaces do not matter for the match. The request carries the text trimmed but
    // in the case it was typed, "aRIA".
    TypeNameToDelete(game, " aRIA ");
    game.Server.Override("/characters/*/delete", {409, R"({"error":"character.online"})"});
    EXPECT_EQ(After(game, "ui.characters.delete_confirm"), On(AppScreen::Characters, "character.online"));
    game.Server.Restore("/characters/*/delete");
    // The refusal left the dialogue open with the name in it, so a second tap is enough.
    EXPECT_EQ(After(game, "ui.characters.delete_confirm").second, "Aria was deleted.");
    EXPECT_EQ(LastBody(game, "/characters/*/delete"), R"({"confirmName":"aRIA"})");
    // Zero means that the server has no character of that name.
    EXPECT_EQ(game.Server.FindCharacter(DemoName), 0);
    EXPECT_TRUE(game.ShowsKey("ui.characters.empty"));
}

TEST(Characters, AListThatFailsOrCannotBeReadLeavesAUsableScreen) {
    struct Case {
        std::string_view Route;
        StandIn::Reply Reply;
        std::string_view Message = NetworkError;
    };
    TestGame game;
    game.WaitFor(AppScreen::Login);
    // The login itself succeeds here, but without a readable list of worlds the player stays on
    // the login screen. The last reply is a list whose entry has no id.
    for (const StandIn::Reply& reply : {StandIn::Reply{500}, {200, "{}"}, {200, ""}, {200, R"([{"name":"No id"}])"}}) {
        game.Server.Override("/worlds", reply);
        // The credentials are typed again in each round, so a round does not depend on what the
        // failed one left in the form.
        TypeCredentials(game);
        EXPECT_EQ(After(game, "ui.login.enter"), On(AppScreen::Login, NetworkError)) << reply.Body;
    }
    game.Server.Restore("/worlds");
    game.SignIn();

    // Anything but a list of well-formed entries is refused as a whole, including an id that is
    // text. A class list that arrives but cannot be read also keeps the player on the world list,
    // unlike the failed request further down.
    const Case cases[] = {{"/characters", {404, R"({"error":"world.not_found"})"}, "world.not_found"},
                          {"/characters", {200, "{}"}},
                          {"/characters", {200, "null"}},
                          {"/characters", {200, R"([{"id":"one","name":"Aria"}])"}},
                          {"/classes", {200, "[1]"}}};
    for (const Case& each : cases) {
        game.Server.Override(each.Route, each.Reply);
        game.TapText(StandIn::WorldName);
        EXPECT_EQ(Settled(game), On(AppScreen::Worlds, each.Message)) << each.Reply.Body;
        // Only one route is broken at a time, so the message belongs to that route.
        game.Server.Restore(each.Route);
    }

    // Without classes the characters can still be played, but none can be made.
    game.Server.Override("/classes", {500});
    game.ChooseWorld();
    game.TapKey("ui.characters.new");
    EXPECT_EQ(After(game, "ui.create.create"), On(AppScreen::Create));
    EXPECT_TRUE(game.Server.Requests("POST /characters").empty());
    EXPECT_EQ(After(game, "ui.common.back"), On(AppScreen::Characters));
}

TEST(Characters, ATicketThatIsRefusedOrUselessEndsOnTheList) {
    TestGame game;
    // The tickets lack, in turn, a host and a port, and then name a port on which no connection is
    // made. The last one carries the real game port, so only its empty host can be the cause of
    // the failure.
    const std::pair<StandIn::Reply, std::string_view> cases[] = {
        {{403, R"({"error":"character.locked"})"}, "character.locked"},
        {{200, R"({"ticket":"t","port":7300})"}, NetworkError},
        {{200, R"({"ticket":"t","host":"localhost"})"}, NetworkError},
        {{200, R"({"ticket":"t","host":"localhost","port":1})"}, NetworkError},
        // Only a loopback name stands for the account host; no name at all is no address.
        {{200, Text::Concat(R"({"ticket":"t","host":"","port":)", game.Server.GamePort(), "}")}, NetworkError},
    };
    OpenCharacters(game);
    for (const auto& [reply, message] : cases) {
        game.Server.Override("/characters/*/play", reply);
        EXPECT_EQ(After(game, "ui.characters.play"), On(AppScreen::Characters, message)) << reply.Body;
    }
}

TEST(Characters, NoButtonActsUnderTheSettingsOrWhileATicketIsAwaited) {
    TestGame game;
    OpenCharacters(game);
    // The gear has no text to search for, so it is tapped 49 units from the right and top edges.
    const Vec2 gear{game.Options.Width - 49.0f, 49};
    game.Tap(gear);
    ASSERT_TRUE(game.Panels().Settings.Open);
    EXPECT_FALSE(game.FindText("Play").value().Enabled);
    // The same spot closes the settings again, which frees the buttons for the second half.
    game.Tap(gear);

    // While the ticket is held back, each of the four buttons must leave the screen as it is.
    game.Server.Hold("/characters/*/play");
    game.PressPlay();
    for (const char* key : {"ui.game.logout", "ui.worlds.back", "ui.characters.new", "ui.characters.play"}) {
        game.TapKey(key);
        EXPECT_EQ(game.Session().Screen, AppScreen::Characters) << key;
    }
    game.Server.Restore("/characters/*/play");
    game.WaitFor(AppScreen::InGame);
    EXPECT_EQ(game.Server.Requests("/characters/*/play").size(), 1u);
    // The one request is that of the sign-in; a working "back" button would have loaded the worlds
    // again.
    EXPECT_EQ(game.Server.Requests("/worlds").size(), 1u);
}

TEST(Characters, AnExpiredSessionReturnsToSignInFromEveryRequest) {
    // Each action starts from the character list with one character on it, which is why the loop
    // signs in and chooses the world again after every round.
    const std::function<void(TestGame&)> requests[] = {
        [](TestGame& game) { game.TapKey("ui.worlds.back"); },
        [](TestGame& game) { game.TapKey("ui.characters.play"); },
        [](TestGame& game) {
            game.TapKey("ui.characters.new");
            game.TapKey("ui.create.create");
        },
        [](TestGame& game) {
            game.TapKey("ui.characters.delete");
            TypeNameToDelete(game, DemoName);
            game.TapKey("ui.characters.delete_confirm");
        },
    };
    TestGame game;
    OpenCharacters(game);
    for (const auto& request : requests) {
        // The app still holds its token, so it learns of the expiry only from the answer to the
        // next request.
        game.Server.ExpireSessions();
        request(game);
        EXPECT_EQ(Settled(game), On(AppScreen::Login, "auth.unauthorized"));
        EXPECT_FALSE(game.Session().SignedIn());
        game.SignIn();
        game.ChooseWorld();
        // The last action leaves with the delete dialogue open, and it must not come back with the
        // next session.
        EXPECT_FALSE(game.ShowsKey("ui.characters.delete_title"));
    }
}

TEST(Worlds, OnlyAnOpenOneIsChosenAndItIsRememberedAfterSigningOut) {
    TestGame game;
    // The tap on the closed world must send nothing and leave WorldId at -1, its value before a
    // choice.
    game.Server.Override("/worlds", {200, R"([{"id":7,"name":"Shut","status":"down"},{"id":1,"name":"Lunaris"}])"});
    game.SignIn();
    game.TapText("Shut");
    EXPECT_EQ(Settled(game), On(AppScreen::Worlds));
    EXPECT_EQ(game.Session().WorldId, -1);
    game.ChooseWorld();

    // Copied before signing out, since the session gives up its token then.
    const std::string token = game.Session().Api.value().Token.value();
    EXPECT_EQ(After(game, "ui.game.logout"), On(AppScreen::Login));
    EXPECT_FALSE(game.Session().SignedIn() || ShowsPassword(game));
    // The login screen appears without waiting for the logout request, so its arrival has to be
    // awaited separately.
    game.WaitUntil([&] { return !game.Server.Requests("/auth/logout").empty(); });
    EXPECT_EQ(game.Server.Requests("/auth/logout").back().Authorization, "Bearer " + token);

    game.Restart();
    game.SignIn();
    // The world was not tapped after the restart, so the id comes from what was stored.
    EXPECT_EQ(game.Session().WorldId, 1);
}

TEST(GoogleButton, SignsInWithThePlugInsTokenAndExplainsEachFailure) {
    constexpr std::string_view Button = "ui.auth.google_button";
    TestGame game({.Mobile = true});
    TestBridge bridge;
    // The spaces must be gone when the id reaches the plug-in, which is expected to get
    // "client-7".
    game.Server.EnableGoogle(" client-7 ");
    // The button appears only once the server's configuration has arrived.
    game.WaitUntil([&] { return game.ShowsKey(Button); }, Button);

    std::size_t presses = 0;
    const auto answered = [&](std::string_view answer) {
        game.TapKey(Button);
        // The second tap falls into the open request and must not call the plug-in again; the
        // number of calls is compared with the number of presses.
        game.TapKey(Button);
        // Each request has its own number, counted from 1, and the answer repeats it in front:
        // "1|cancelled".
        const int id = static_cast<int>(++presses);
        const TestBridge::Call request{"com.tessaril.auth.GoogleSignIn",
                                       "request",
                                       {bridge.Activity, "client-7", "Tessaril", "OnGoogleSignIn", id}};
        EXPECT_TRUE(bridge.Calls.size() == presses && bridge.Calls.back() == request);
        Scene::SendMessage("Tessaril", "OnGoogleSignIn", Text::Concat(id, "|", answer));
        return Settled(game);
    };
    EXPECT_EQ(answered("cancelled"), On(AppScreen::Login));
    EXPECT_EQ(answered("no_credential|"), On(AppScreen::Login, "ui.auth.google_no_account"));
    EXPECT_EQ(answered("unavailable|"), On(AppScreen::Login, "ui.auth.google_unavailable"));
    // A success without a token counts as a failure.
    EXPECT_EQ(answered("ok|"), On(AppScreen::Login, "ui.auth.google_failed"));
    ASSERT_EQ(answered("ok|owner@example.test"), On(AppScreen::Worlds));
    EXPECT_FALSE(game.Logged("owner@example.test"));

    game.TapKey("ui.game.logout");
    // After this refusal the button disappears, and the configuration is not asked for again: the
    // single request is the one from the start.
    game.Server.Override("/auth/google", {403, R"({"error":"auth.google_disabled"})"});
    EXPECT_EQ(answered("ok|owner@example.test"), On(AppScreen::Login, "auth.google_disabled"));
    EXPECT_FALSE(game.ShowsKey(Button));
    EXPECT_EQ(game.Server.Requests("/auth/google/config").size(), 1u);
}

TEST(UpdateScreen, HoldsAnOldAppAndWaitsForAServerThatIsBehind) {
    TestGame game;
    const auto storeLinkFor = [&](std::string_view storeUrl) {
        // No app version reaches 999, so the update screen holds the player on it.
        game.Server.Override(VersionRoute, {200, Text::Concat(R"({"minVersion":"999","storeUrl":")", storeUrl, "\"}")});
        RestartUntilShown(game, "ui.update.app_title");
        // Drops the links of the round before, so that the result holds only what this tap opened.
        game.Machine.OpenedUrls.clear();
        game.TapKey("ui.update.store");
        return Text::Join(game.Machine.OpenedUrls, " ");
    };
    EXPECT_EQ(storeLinkFor("https://store.example/app"), "https://store.example/app");
    // Without a link from the server, the app's own page in the store is opened.
    EXPECT_EQ(storeLinkFor(""), "market://details?id=" + Application::Info().Identifier);
    // A link to a local file is not opened at all.
    EXPECT_EQ(storeLinkFor("file:///bin/sh"), "");
    EXPECT_FALSE(game.ShowsKey("ui.update.skip"));

    // 17 is below the app's own protocol and stops it. A protocol that is not a number, as in the
    // next reply, does not.
    game.Server.Override(VersionRoute, {200, R"({"protocol":17})"});
    RestartUntilShown(game, "ui.update.server_title");
    game.Server.Override(VersionRoute, {200, R"({"protocol":"eighteen"})"});
    game.TapKey("ui.update.retry");
    game.WaitFor(AppScreen::Login);
    EXPECT_EQ(game.Session().Message, "");
}

TEST(UpdateScreen, ChecksAServerThatWasTypedInBeforeSigningIn) {
    TestGame game({.Debug = true});
    StandIn::Server other;
    other.Override(VersionRoute, {200, R"({"protocol":19})"});
    TypeCredentials(game);
    // The space is trimmed and the slash is kept, as the stored setting at the end shows.
    game.Fill("ui.login.server", other.Url() + "/ ");
    EXPECT_EQ(After(game, "ui.login.enter"), On(AppScreen::Update));
    // The version is checked before the credentials go out, so a server that does not fit never
    // receives them.
    EXPECT_TRUE(other.Requests("/auth/login").empty());

    EXPECT_EQ(After(game, "ui.update.skip"), On(AppScreen::Login));
    EXPECT_EQ(After(game, "ui.login.enter"), On(AppScreen::Worlds));
    EXPECT_EQ(other.Requests("/auth/login").size(), 1u);
    // Skipping is remembered: the second try signs in without another check.
    EXPECT_EQ(other.Requests(VersionRoute).size(), 1u);
    EXPECT_EQ(Preferences::GetString("server"), other.Url() + "/");
}

TEST(UpdateScreen, ShowsProgressAndRepairsAnInterruptedOrDamagedUpdate) {
    constexpr std::string_view Texts = "Locales/en/zz.json";
    constexpr std::string_view Route = "/client/content/files/Locales/en/zz.json";
    // Spaces are valid around JSON, so they bring each file to about 1 MB without changing its
    // meaning.
    const std::string padding(1024 * 1024, ' ');
    const std::string texts = R"({"ui.login.title":"Fresh title"})" + padding;
    // English texts on a device that writes a decimal comma: the figures are written the device's way.
    TestGame game({.DecimalMark = ','});
    game.WaitFor(AppScreen::Login);
    game.Server.Publish("Items/zz.json", "[]" + padding);
    game.Server.Publish(Texts, texts);

    // Holds back one of two files of equal size, so the progress stops at 1 of 2 MB.
    game.Server.Hold(Route);
    RestartUntilShown(game, "50%  ·  1,0 / 2,0 MB");
    EXPECT_TRUE(game.ShowsKey("ui.update.downloading"));
    // Stops in the middle of the download, with the first file complete and the second missing.
    game.Stop();
    game.Server.Restore(Route);

    // With 64 zeros as the third argument the file is not accepted: the app reports a partial
    // update and goes on with its old title.
    game.Server.Publish(Texts, texts, std::string(64, '0'));
    RestartUntilShown(game, "ui.update.partial");
    EXPECT_TRUE(game.Shows("Welcome"));

    game.Server.Publish(Texts, texts);
    RestartUntilShown(game, "Fresh title");
    EXPECT_EQ(Settled(game), On(AppScreen::Login));
    // Across all these starts the finished file was fetched only once, so an interrupted update
    // continues where it stopped.
    EXPECT_EQ(game.Server.Requests("/client/content/files/Items/zz.json").size(), 1u);
}

TEST(UpdateScreen, IsLeftEvenWhenTheNewContentFailsToLoad) {
    TestGame game;
    game.WaitFor(AppScreen::Login);
    game.Server.Publish("Items/zz.json", "[]");
    game.Restart();
    // Set after the restart but before the app has run to the login screen, so that loading the
    // new content meets the exception.
    ContentStore::SetReloadSteps({[] { throw std::runtime_error("damaged"); }});

    game.WaitFor(AppScreen::Login);
    EXPECT_TRUE(game.ShowsKey("ui.update.partial"));
    // The exception is reported once and does not keep the player on the update screen.
    EXPECT_EQ(game.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Tessaril::Testing
