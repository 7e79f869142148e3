/*
 * Draws the screens before play from state that is set by hand and checks that their texts fit,
 * stay apart and tell the right thing. The fixture owns the session, the flows and the title
 * screen, and Open switches the screen and draws one frame, after which the drawn texts can be
 * searched. No game runs behind it; the tests that need answers start a small server and point the
 * session at it.
 */
#include "client/app/screens/account_screens.h"

#include <gtest/gtest.h>

#include "client/app/title_screen.h"
#include "client/content/l10n.h"
#include "client/ui/events/event_panel.h"
#include "client/ui/settings/settings_panel.h"
#include "platform/gui/scopes.h"
#include "tests/client/ui/window_test_fixture.h"
#include "tests/support/finish.h"
#include "tools/standin/standin.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;

/// The screens before play inside their panel, with the state set by hand.
class ScreensBeforePlay : public WindowFixture {
protected:
    ScreensBeforePlay() : WindowFixture({.Debug = true, .Mobile = true}) {
        Flows.Form = {.Email = "someone@example.test", .Password = "secret", .Code = "9275"};
        // Wide letters and a three-digit level make the longest row, and the second character
        // covers the locked state.
        Flows.Roster.Characters = {{.Id = 1, .Name = "Wwwwwwwwww Mmmmmmmmm", .ClassId = "mage_druid", .Level = 999},
                                   {.Id = 2, .Name = "Mira", .ClassId = "monk", .Female = true, .Locked = true}};
        for (const std::string id : {"warrior", "mage", "archer", "monk"}) {
            // The name is a translation key, for example "class.monk.name".
            Flows.Roster.Classes.push_back({id, Text::Fill("class.{0}.name", id)});
        }
        Show([this] {
            Title.DrawBackground(false);
            const Gui::ScaleScope enlarged(UiScale);
            // The scale enlarges everything drawn, so the size is divided by it to keep the layout
            // inside the window: at 1.3, a width of 1300 is laid out as 1000 units.
            Title.Draw(Width() / UiScale, Height() / UiScale);
        });
    }

    void Open(AppScreen screen) {
        Account.Screen = screen;
        App.Frame();
    }

    void LoadWorlds(std::string_view json) {
        Account.Worlds.Load(Json::Parse(json), "127.0.0.1");
        Open(AppScreen::Worlds);
    }

    void ExpectNoTextOverAnother() const {
        // What is disabled lies under a dialogue, and the logo has a shadow and leaves the foot of its line empty.
        std::vector<Gui::DrawnText> texts(App.Texts().begin(), App.Texts().end());
        // Both are left out because their overlap is intended.
        std::erase_if(texts, [](const Gui::DrawnText& drawn) { return !drawn.Enabled || drawn.Text == "TESSARIL"; });
        for (const Gui::DrawnText& one : texts) {
            for (const Gui::DrawnText& other : texts) {
                // Compares addresses and not texts, so two equal texts drawn over each other are
                // still found.
                if (&one == &other) continue;
                // Boxes are reduced by 2 units on each side, so neighbours that barely touch do
                // not count.
                EXPECT_FALSE(one.Bounds.Inset(2).Overlaps(other.Bounds.Inset(2))) << one.Text << " / " << other.Text;
            }
        }
    }

    void ExpectFits(std::string_view name) {
        SCOPED_TRACE(name);
        // The state may have been changed since the last frame, as by a loaded list or an opened
        // dialogue.
        App.Frame();
        ExpectReadableEverywhere(name);
        ExpectSurvivesTinyScreens();

        // The least room: the largest interface scale, and a message under the panel.
        UiScale = 1.3f;
        Account.Message = "A message";
        App.Frame();
        ExpectNoTextOverAnother();
        // The same fixture goes on to the next screen, which has to start at normal scale and
        // without a message.
        UiScale = 1;
        Account.Message.clear();
        App.Frame();
    }

    Session Account;
    // The order of these members matters: each is built from those above it, and destruction runs
    // the other way round.
    GameConnection Connection{Account};
    AccountFlows Flows{Account, Connection};
    SettingsPanel Settings;
    EventPanel Events;
    TitleScreen Title{Account, Flows, Events, Settings};
    float UiScale = 1;
};

TEST_F(ScreensBeforePlay, AllFitInEveryLanguage) {
    // Makes the screens with a code show the countdown in place of the plain button.
    Flows.Form.StartResendCooldown();
    Account.WorldName = "Lunaris";
    // The characters come last because the checks after the loop search that screen and open its
    // delete dialogue.
    for (const auto& [screen, name] : {std::pair(AppScreen::Update, "checking"),
                                       {AppScreen::Login, "login"},
                                       {AppScreen::Verify, "verify"},
                                       {AppScreen::Forgot, "forgot"},
                                       {AppScreen::Reset, "reset"},
                                       {AppScreen::Worlds, "no-worlds"},
                                       {AppScreen::Create, "create"},
                                       {AppScreen::Connecting, "connecting"},
                                       {AppScreen::Characters, "characters"}}) {
        Open(screen);
        ExpectFits(name);
    }
    EXPECT_EQ(CountKey("ui.characters.play"), 1);
    EXPECT_EQ(CountKey("ui.characters.locked"), 1);
    TapKey("ui.characters.delete");
    EXPECT_EQ(CountKey("ui.characters.delete_confirm"), 1);
    ExpectFits("delete");

    Flows.Google.ShowPreview();
    Open(AppScreen::Login);
    ExpectFits("google");

    // Between them the two worlds show the badges, the closed state and the count of own
    // characters.
    LoadWorlds(R"([{"id":1,"name":"Lunaris","region":"br","recommended":true,"isNew":true,"acceptsNew":false},
                   {"id":2,"name":"Solaris","region":"na","status":"down","pvpType":"hardcore","characters":3}])");
    ExpectFits("worlds");

    StandIn::Server server;
    Account.Server = server.Url();
    // One protocol below and one above the app's own, 18, give the two reasons for being held.
    for (const auto& [protocol, name] : {std::pair(17, "server-behind"), {19, "app-too-old"}}) {
        server.Override("/client/version", {200, Text::Concat(R"({"protocol":)", protocol, "}")});
        EXPECT_FALSE(Finish(App, Flows.Update.CheckForUpdates()));
        ExpectFits(name);
    }
}

TEST_F(ScreensBeforePlay, AWorldsRowTellsItsState) {
    struct Case {
        std::string_view Members;
        std::string_view Shown;
        bool Expected = true;
    };
    // The steps lie at quarters of the capacity: 149 of 600 is just under 25 % and low, 150 is
    // medium. A capacity of zero counts as full. An unknown region is shown as it came, and a
    // missing PvP type reads as normal. Maintenance hides the other badges.
    const Case cases[] = {{R"("online":149,"capacity":600)", "Population: low"},
                          {R"("online":150,"capacity":600)", "Population: medium"},
                          {R"("online":300)", "Population: high"},
                          {R"("online":450)", "Population: full"},
                          {R"("online":2147483647,"capacity":0)", "Population: full"},
                          {R"("region":"moon")", "moon  ·  Normal PvP"},
                          {R"("characters":2)", "Your characters: 2"},
                          {R"("status":"down","recommended":true)", "Maintenance"},
                          {R"("status":"down","recommended":true)", "Recommended", false},
                          {R"("status":"down","acceptsNew":false)", "Closed to newcomers", false}};
    for (const Case& each : cases) {
        // Only the id is common to all rows, so every other member is missing unless the case
        // names it.
        LoadWorlds(Text::Concat(R"([{"id":1,)", each.Members, "}]"));
        EXPECT_EQ(App.FindText(each.Shown).has_value(), each.Expected) << each.Members;
    }
}

TEST_F(ScreensBeforePlay, ALongWorldNameLeavesItsBadgesAndFiguresInSight) {
    LoadWorlds(Text::Fill(R"([{"id":1,"isNew":true,"name":"{0}"}])", std::string(40, 'W')));
    const Gui::DrawnText badge = App.FindText(L10n::T("ui.worlds.new")).value();
    const Gui::DrawnText figure = App.FindText(L10n::T("ui.worlds.pop", L10n::T("ui.worlds.pop.low"))).value();
    const auto name =
        std::ranges::find_if(App.Texts(), [](const Gui::DrawnText& text) { return text.Text.starts_with("WW"); });
    // Has to stop the test here, because the iterator is dereferenced next.
    ASSERT_NE(name, App.Texts().end());
    // The name must be shortened by the layout and not clipped at an edge.
    EXPECT_FALSE(name->CutOff);
    EXPECT_LT(name->Bounds.Right(), badge.Bounds.X);
    EXPECT_LT(badge.Bounds.Right(), figure.Bounds.X);
}

TEST_F(ScreensBeforePlay, SurviveEndlessTextsFromTheService) {
    const std::string endless(60000, 'W');
    // Each loaded or opened screen is drawn at once, so every use of the long text is laid out at
    // least once.
    LoadWorlds(Text::Fill(R"([{"id":1,"isNew":true,"name":"{0}","region":"{0}","pvpType":"{0}"}])", endless));
    Account.WorldName = endless;
    Flows.Roster.Characters = {{.Name = endless, .ClassId = endless}};
    Flows.Roster.Classes = {{endless, endless}};
    Open(AppScreen::Create);
    Open(AppScreen::Characters);
    TapKey("ui.characters.delete");
    EXPECT_EQ(CountKey("ui.characters.delete_confirm"), 1);

    Account.Message = endless;
    App.Frame();
    // Errors raised while drawing are collected by the app, so they are asked for here.
    EXPECT_EQ(App.TakeErrors(), std::vector<std::string>{});
}

TEST_F(ScreensBeforePlay, TheGoogleConfigurationIsAskedForAgainOnlyAfterAPassingFailure) {
    constexpr std::string_view Route = "/auth/google/config";
    // The flag tells whether a second request is expected. Errors that may pass (503, 429, no
    // answer) are retried; 404, a blank id and an unreadable body are final.
    const std::pair<StandIn::Reply, bool> cases[] = {
        {{503}, true},       {{429}, true}, {{0}, true}, {{404}, false}, {{200, R"({"clientId":" "})"}, false},
        {{200, "[]"}, false}};
    GoogleConfig& google = Flows.Google;
    // Gives the configuration the chance to start a request and waits until none is running.
    const auto settle = [&] {
        google.UpdateGoogleConfig();
        EXPECT_TRUE(App.PumpUntil([&] { return !google.Loading(); }));
    };
    StandIn::Server server;
    server.EnableGoogle("client");
    std::string address = server.Url();
    for (const auto& [reply, retried] : cases) {
        SCOPED_TRACE(reply.Status);
        const std::size_t before = server.Requests(Route).size();
        // Each round adds one more slash, so the address differs from all before it and the state
        // of the last round does not carry over.
        Account.Server = address += '/';  // Another setting for the same server.
        // The server's version has not been checked yet, so this must send nothing; a request here
        // would spoil the count below.
        settle();
        EXPECT_FALSE(google.GoogleAvailable());

        EXPECT_TRUE(Finish(App, Flows.Update.CheckForUpdates()));
        server.Override(Route, reply);
        settle();
        // From now on the server answers properly, so whether the button becomes available depends
        // only on a second request being made.
        server.Restore(Route);
        // After 29 seconds the retry is not yet due. The 2 seconds added below bring it to 31,
        // past the wait.
        App.Jump(29);
        settle();
        EXPECT_EQ(server.Requests(Route).size(), before + 1);
        App.Jump(2);
        settle();
        EXPECT_EQ(google.GoogleAvailable(), retried);
    }
}

}  // namespace
}  // namespace Tessaril::Testing
