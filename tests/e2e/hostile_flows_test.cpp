/*
 * Puts the client's account and support requests through a set of bad answers and checks that the
 * player can still go on. A Flow names a route, the way to the screen before the request, and the
 * press or act that sends it. For each reply the test restarts the client, goes that way, replaces
 * or holds the answer, sends the request and looks at the screen. It then restores the route, and
 * CarryOn finds its way to the characters or the support window. Accounts and tickets on the
 * server last from one reply to the next, so the ways must cope with them.
 */
#include <regex>

#include <gtest/gtest.h>

#include "base/text.h"
#include "client/app/support_hooks.h"
#include "client/content/l10n.h"
#include "platform/scene/scene.h"
#include "tests/client/app/test_game.h"
#include "tests/e2e/endurance.h"
#include "tests/e2e/hostile_replies.h"
#include "tests/support/test_bridge.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;
using StandIn::DemoEmail;
using StandIn::DemoName;

constexpr std::string_view GoogleButton = "ui.auth.google_button";
/// The same as the old one, since a held request is still carried out once the client has given up on it.
constexpr std::string_view NewPassword = StandIn::DemoPassword;

/// Until no request is running and the screen takes input.
void Settle(TestGame& game) {
    const Session& session = game.Session();
    game.WaitUntil(
        [&] { return !session.Busy && session.Screen != AppScreen::Update && session.Screen != AppScreen::Connecting; },
        "a usable screen");
    game.WaitForReplies();
}

/// A text key that reached the screen untranslated, such as "ui.common.error_network".
bool IsRawKey(std::string_view text) {
    static const std::regex key("[a-z][a-z0-9_]*(\\.[a-z0-9_]+)+");
    return std::regex_match(text.begin(), text.end(), key);
}

void ExpectNoRawKeys(const TestGame& game) {
    EXPECT_FALSE(IsRawKey(game.Session().Message)) << game.Session().Message;
    for (const Gui::DrawnText& text : game.Texts()) EXPECT_FALSE(IsRawKey(text.Text)) << text.Text;
}

// Ways to an endpoint. Each begins on the login screen of a fresh start, and stops before the press that asks it.

void Nothing(TestGame&) {}

/// A new account each time, since a registered address cannot register again. Gives the address.
std::string TypeNewEmail(TestGame& game) {
    static int made = 0;
    std::string email = Text::Concat("new", ++made, "@example.test");
    game.Fill("ui.login.email", email);
    game.Fill("ui.login.password", StandIn::DemoPassword);
    return email;
}

void TypeNewAccount(TestGame& game) {
    TypeNewEmail(game);
}

std::string ToVerify(TestGame& game) {
    std::string email = TypeNewEmail(game);
    game.TapKey("ui.login.register");
    game.WaitFor(AppScreen::Verify);
    return email;
}

void ToVerifyWithCode(TestGame& game) {
    const std::string email = ToVerify(game);
    game.Fill("ui.auth.code", game.Server.Code(email));
}

void ToVerifyAfterCooldown(TestGame& game) {
    ToVerify(game);
    game.Jump(60);
}

void ToForgot(TestGame& game) {
    game.TapKey("ui.auth.forgot_link");
    game.Fill("ui.login.email", DemoEmail);
}

void ToResetWithCode(TestGame& game) {
    ToForgot(game);
    game.TapKey("ui.auth.send_code");
    game.WaitFor(AppScreen::Reset);
    // The server has a code to give only once the request for it has been carried out, hence the
    // wait for the Reset screen first.
    game.Fill("ui.auth.code", game.Server.Code(DemoEmail));
    game.Fill("ui.auth.new_password", NewPassword);
    game.Fill("ui.auth.repeat_password", NewPassword);
}

void ToGoogleButton(TestGame& game) {
    game.WaitUntil([&] { return game.ShowsKey(GoogleButton); }, GoogleButton);
}

void ToCharacters(TestGame& game) {
    game.SignIn();
    game.ChooseWorld();
}

void ToCreate(TestGame& game) {
    ToCharacters(game);
    game.TapKey("ui.characters.new");
    game.Fill("ui.create.name", "Brisa");
}

void ToDelete(TestGame& game) {
    ToCharacters(game);
    game.TapKey("ui.characters.delete");
    const Rect prompt = game.FindText(L10n::T("ui.characters.delete_type", DemoName)).value().Area;
    // The field is found by its place, 44 below the centre of the prompt, and needs the focus
    // before the name is typed.
    game.Tap(prompt.Center() + Vec2(0, 44));
    game.Type(DemoName);
}

void ToGame(TestGame& game) {
    ToCharacters(game);
    game.Play();
}

void OpenSupport(TestGame& game) {
    game.PressKey(Key::Escape);
    game.TapKey("ui.support.button");
    game.WaitUntil([&] { return game.Panels().Support.Open; }, "the support window");
    game.WaitForReplies();
}

void ToSupport(TestGame& game) {
    // Stops at the open menu instead of calling OpenSupport, because pressing the support button
    // is itself the request under test.
    ToGame(game);
    game.PressKey(Key::Escape);
    game.WaitUntil([&] { return game.Panels().MenuOpen; }, "the menu");
}

/// Writes the first ticket when there is none yet, and stays on the list.
void ToTicketList(TestGame& game) {
    ToGame(game);
    OpenSupport(game);
    // The server keeps the ticket across restarts, so later replies find it and leave here.
    // OpenSupport has already waited for the replies, so a missing text means that there are
    // tickets, not that the list is still loading.
    if (!game.ShowsKey("ui.support.none")) return;

    game.TapKey("ui.support.new_ticket");
    // This point depends on the layout of the window, here and in ToNewTicket, and is tapped
    // before the category is picked.
    game.Tap({800, 110});
    game.TapKey("ui.support.category.stuck");
    for (const std::string_view hint : {"ui.support.subject_hint", "ui.support.message_hint"}) {
        game.TapKey(hint);
        game.Type("Stuck behind the counter");
    }
    game.TapKey("ui.support.send");
    game.WaitUntil([&] { return game.ShowsKey("ui.support.close_ticket"); }, "the new ticket");
    game.TapKey("ui.menu.back");
    game.WaitForReplies();
}

void ToNewTicket(TestGame& game) {
    ToGame(game);
    OpenSupport(game);
    game.TapKey("ui.support.new_ticket");
    game.Tap({800, 110});
    game.TapKey("ui.support.category.bug");
    game.TapKey("ui.support.subject_hint");
    game.Type("The door will not open");
    game.TapKey("ui.support.message_hint");
    game.Type("It stays shut whatever I do.");
}

void ToTicket(TestGame& game) {
    ToTicketList(game);
    game.TapText("Stuck behind the counter");
    game.WaitUntil([&] { return game.ShowsKey("ui.support.close_ticket"); }, "the ticket");
}

void ToReply(TestGame& game) {
    ToTicket(game);
    game.TapKey("ui.support.reply_hint");
    game.Type("Still stuck, and the counter moved.");
}

// What asks an endpoint, once its way has been gone.

/// The check of the Google configuration.
void Start(TestGame& game, const TestBridge&) {
    game.Restart();
}

void SignInWithGoogle(TestGame& game, const TestBridge& bridge) {
    // Counted before the press, so that only a new call ends the wait.
    const std::size_t calls = bridge.Calls.size();
    game.TapKey(GoogleButton);
    game.WaitUntil([&] { return bridge.Calls.size() > calls; }, "the plug-in");
    const std::int32_t request = std::get<std::int32_t>(bridge.Calls.back().Arguments.back());
    Scene::SendMessage("Tessaril", "OnGoogleSignIn", Text::Concat(request, "|ok|owner@example.test"));
}

void OpenTheTicket(TestGame& game, const TestBridge&) {
    game.TapText("Stuck behind the counter");
}

void CloseTheTicket(TestGame& game, const TestBridge&) {
    game.TapKey("ui.support.close_ticket");
    game.TapKey("ui.support.close_confirm_yes");
}

/// Until the next poll of unread replies.
void WaitAMinute(TestGame& game, const TestBridge&) {
    game.Pass(SupportHooks::SupportPollSeconds + 1);
}

// Reach goes up to the request, and then Key or Act sends it. Each entry in the list below gives
// just one of the two.
struct Flow {
    const char* Route;
    void (*Reach)(TestGame&);
    /// The button that sends the request, or else what does.
    std::string_view Key = {};
    void (*Act)(TestGame&, const TestBridge&) = nullptr;
    /// Google's plug-in is only on a phone.
    bool Mobile = false;
};

// GoogleTest prints a parameter with this operator. Without it, a failure would show the bytes of
// the struct instead of the route.
std::ostream& operator<<(std::ostream& out, const Flow& flow) {
    return out << flow.Route;
}

/// Back to the characters, as a player would: the way out of each screen, signing in where it leads.
void CarryOn(TestGame& game) {
    Settle(game);
    // The delete prompt is not a screen of its own, so the switch below could not tell that it is
    // open.
    if (game.ShowsKey("ui.characters.delete_title")) game.TapKey("ui.common.cancel");
    switch (game.Session().Screen) {
        case AppScreen::Verify:
        case AppScreen::Forgot:
        case AppScreen::Reset:
        case AppScreen::Create: game.TapKey("ui.common.back"); break;
        case AppScreen::InGame:
            // OpenSupport presses Escape to bring up the menu, but with a panel open that key
            // would close the panel instead, so the panels have to go first. The limit of four
            // presses makes a panel that will not close fail the check below rather than hang the
            // test.
            for (int i = 0; i < 4 && game.Panels().AnyPanelOpen(); ++i) game.PressKey(Key::Escape);
            EXPECT_FALSE(game.Panels().AnyPanelOpen());
            OpenSupport(game);
            EXPECT_TRUE(game.ShowsKey("ui.support.new_ticket"));
            return;
        default: break;
    }
    Settle(game);
    // Signing in leads to the worlds, and choosing one leads to the characters, so in this order
    // one pass goes all the way from the login screen.
    if (game.Session().Screen == AppScreen::Login) game.SignIn();
    if (game.Session().Screen == AppScreen::Worlds) game.ChooseWorld();
    EXPECT_EQ(game.Session().Screen, AppScreen::Characters);
}

class HostileAccountService : public testing::TestWithParam<Flow> {};

TEST_P(HostileAccountService, EachFlowEndsOnAScreenThatTakesInput) {
    const Flow& flow = GetParam();
    const std::vector<StandIn::Reply> hostile = HostileReplies();
    std::vector<std::optional<StandIn::Reply>> replies(hostile.begin(), hostile.end());
    // None is held until the client gives up, in real time, which only the long run can spare.
    if (Amount(0, 1) == 1) replies.emplace_back();

    TestBridge bridge;
    TestGame game({.Mobile = flow.Mobile});
    game.Server.AddCharacter();
    game.Server.EnableGoogle("client-7");
    for (const std::optional<StandIn::Reply>& reply : replies) {
        SCOPED_TRACE(reply ? reply->Body.substr(0, 20) : "held");
        game.Restart();
        game.WaitFor(AppScreen::Login);
        flow.Reach(game);

        // The answer is replaced only after Reach, so the way there meets a working service. This
        // also holds for Start, whose request is made by a second restart that comes after this
        // point.
        if (reply) {
            game.Server.Override(flow.Route, *reply);
        } else {
            game.Server.Hold(flow.Route);
        }
        // Requests for this route made on the way here are counted now, so that the wait below
        // ends only on a new one.
        const std::size_t asked = game.Server.Requests(flow.Route).size();
        if (!flow.Key.empty()) game.TapKey(flow.Key);
        if (flow.Act) flow.Act(game, bridge);
        game.WaitUntil([&] { return game.Server.Requests(flow.Route).size() > asked; }, flow.Route);
        Settle(game);

        ExpectNoRawKeys(game);
        EXPECT_FALSE(game.ShowsKey("ui.support.loading") || game.ShowsKey("ui.support.sending"));
        // An error is accepted only if it holds this phrase; any other one fails the case and is
        // shown up to 300 characters.
        for (const std::string& error : game.TakeErrors()) {
            EXPECT_NE(error.find("deveria ser"), std::string::npos) << error.substr(0, 300);
        }
        // Has to come before CarryOn, which may need this very route, as when it opens the support
        // window after the answer to GET /support/tickets was replaced.
        game.Server.Restore(flow.Route);
        CarryOn(game);
    }
}

INSTANTIATE_TEST_SUITE_P(Endpoints, HostileAccountService,
                         testing::Values(Flow{"/auth/register", TypeNewAccount, "ui.login.register"},
                                         Flow{"/auth/verify", ToVerifyWithCode, "ui.auth.confirm"},
                                         Flow{"/auth/resend", ToVerifyAfterCooldown, "ui.auth.resend"},
                                         Flow{"/auth/forgot", ToForgot, "ui.auth.send_code"},
                                         Flow{"/auth/reset", ToResetWithCode, "ui.auth.change_password"},
                                         Flow{"/auth/google/config", Nothing, {}, Start, true},
                                         Flow{"/auth/google", ToGoogleButton, {}, SignInWithGoogle, true},
                                         Flow{"/auth/logout", ToCharacters, "ui.game.logout"},
                                         Flow{"POST /characters", ToCreate, "ui.create.create"},
                                         Flow{"/characters/*/delete", ToDelete, "ui.characters.delete_confirm"},
                                         Flow{"GET /support/tickets", ToSupport, "ui.support.button"},
                                         Flow{"GET /support/tickets/*", ToTicketList, {}, OpenTheTicket},
                                         Flow{"POST /support/tickets", ToNewTicket, "ui.support.send"},
                                         Flow{"/support/tickets/*/messages", ToReply, "ui.support.send"},
                                         Flow{"/support/tickets/*/close", ToTicket, {}, CloseTheTicket},
                                         Flow{"/support/unread", ToGame, {}, WaitAMinute}),
                         [](const testing::TestParamInfo<Flow>& info) {
                             std::string name;
                             for (const char c : std::string_view(info.param.Route)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                                 if (c == '*') name += "Id";
                             }
                             return name;
                         });

}  // namespace
}  // namespace Tessaril::Testing
