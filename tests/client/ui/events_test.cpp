/*
 * Checks how timed events are described, laid out and announced. FullMoon builds an event around
 * the current time, Open gives events to the panel and shows the window, and PickPopup chooses
 * what to announce. The panel prefers running events over coming ones and remembers which popups
 * were shown, even over a restart. Screens are JSON lists of blocks, and broken ones must neither
 * stop the window nor take up room.
 */
#include "base/date_time.h"
#include "client/content/l10n.h"
#include "client/ui/events/event_look.h"
#include "client/ui/events/event_panel.h"
#include "tests/client/ui/window_test_fixture.h"

namespace Tessaril::Client {
namespace {

// Times are relative to the real clock, because the panel compares them with it. A running event
// began 1000 seconds ago, a coming one starts in 300,000 seconds, and both end at 400,000.
EventView FullMoon(std::string id, bool running, std::string screen = "[]") {
    const std::int64_t now = DateTime::UtcNow().UnixSeconds();
    return {.Id = std::move(id),
            .NameKey = "event.full_moon.name",
            .DescriptionKey = "event.full_moon.desc",
            .Art = "full_moon",
            .Start = now + (running ? -1000 : 300'000),
            .End = now + 400'000,
            .Open = running,
            .AnnounceLogin = true,
            .AnnouncePopup = true,
            .XpBonus = 1.5f,
            .Screen = std::move(screen),
            .Quests = {"q_first_steps"}};
}

class EventsTest : public Testing::WindowFixture {
protected:
    EventsTest() {
        Show([this] {
            panel.DrawPopup(Width(), Height(), Button);
            // An empty list is passed as null, the state before the quests have arrived.
            panel.Draw(Width(), Height(), Button, quests.empty() ? nullptr : &quests);
        });
    }

    void Open(std::vector<EventView> events) {
        panel.SetEvents(std::move(events));
        panel.Open = true;
        App.Frame();
    }

    EventPanel panel;
    std::vector<QuestView> quests;
};

TEST_F(EventsTest, CountsDownToTheEndOrTheStart) {
    // Time is cut down, not rounded: 90 seconds give 1 min. The fourth event ends exactly now, so
    // it no longer counts as running, and one minute is the least that is shown. The last case
    // reaches the end of the 64-bit range without overflowing.
    const std::pair<EventView, std::string_view> cases[] = {
        {{.End = 1090, .Open = true}, "Ends in 1 min"},
        {{.End = 1000 + 3660, .Open = true}, "Ends in 1 h 1 min"},
        {{.Start = 1000 + 3 * 86400 + 5 * 3600}, "Starts in 3 d 5 h"},
        {{.Start = INT64_MIN, .End = 1000, .Open = true}, "Starts in 1 min"},
        {{.End = INT64_MAX, .Open = true}, "Ends in 106751991167300 d 15 h"},
    };
    for (const auto& [event, text] : cases) EXPECT_EQ(EventLook::Countdown(event, 1000), text);
}

TEST_F(EventsTest, AnUnusableScreenGivesTheStandardColumnAndAnOddBlockTakesNoRoom) {
    for (const char* screen : {"", "[]", "{", "null"})
        EXPECT_EQ(BlocksOf(FullMoon("a", true, screen)).size(), 6U) << screen;
    // Only two of the four screens are reported as unreadable, though each gets the standard
    // column.
    EXPECT_EQ(App.CountLogged("Tela do evento 'a' ilegível"), 2);

    const EventView odd = FullMoon("b", true, R"([7, {"type":5}, {"type":"Title"}, {"type":"banner","art":""},
        {"type":"button","action":"fly"}, {"type":"button","action":"go_to","at":["x",1]}, {"type":"banner"}])");
    std::vector<float> heights;
    for (const EventBlock& block : BlocksOf(odd)) heights.push_back(BlockHeight(block, odd, 400));
    // Seven entries give seven blocks, so a bad one is kept at height zero. The last banner names
    // no picture of its own and still gets 200 at a width of 400.
    EXPECT_EQ(heights, (std::vector<float>{0, 0, 0, 0, 0, 0, 200}));
}

TEST_F(EventsTest, ButtonsCloseTheWindowAndSayWhereToGo) {
    std::string raised;
    panel.GoTo.Add([&](int x, int y) { raised += Text::Concat(x, ",", y); });
    panel.OpenQuests.Add([&] { raised += " quests"; });
    Open({FullMoon("a", true, R"([{"type":"button","action":"go_to","text":"Lost","at":[1]},
        {"type":"button","action":"go_to","text":"There","at":[12,5]}, {"type":"button","action":"open_quests"}])")});

    // This button has one coordinate instead of two, so it neither raises GoTo nor closes the
    // window.
    App.TapText("Lost");
    EXPECT_TRUE(panel.Open);
    App.TapText("There");
    // A working button closes the window, which is opened again here for the next one.
    EXPECT_FALSE(std::exchange(panel.Open, true));
    App.Frame();
    TapKey("ui.event.details");
    EXPECT_FALSE(panel.Open);
    EXPECT_EQ(raised, "12,5 quests");
}

TEST_F(EventsTest, ShowsTheRunningEventFirstAndTheQuestsAsTheyStand) {
    // The coming event is first in the list, but the running one must be the one selected.
    Open({FullMoon("soon", false), FullMoon("now", true)});
    EXPECT_TRUE(App.Shows("Ends in"));
    // Both events have the same name, so the index picks which of the two texts to tap.
    TapKey("event.full_moon.name", 0);
    EXPECT_TRUE(App.Shows("Starts in"));

    Open({FullMoon("other", true, R"([{"type":"quests"},{"type":"bonus"}])")});
    EXPECT_TRUE(App.Shows(L10n::T("ui.event.quest_todo")) && App.Shows(L10n::T("ui.event.bonus", "1.5", "1")));
    quests = {{.Id = "q_first_steps", .NameKey = "Rats", .Steps = {{.Count = 1}, {.Count = 5, .Progress = 7}}}};
    App.Frame();
    // The second step is the current one, and its progress of 7 is held to the goal of 5.
    EXPECT_TRUE(App.FindText("• Rats   5/5"));
    ExpectReadableEverywhere("event-quests");
    TapKey("ui.event.close");
    EXPECT_FALSE(panel.Open);
}

TEST_F(EventsTest, EachEventPopsUpOnceADayRunningOnesFirst) {
    std::vector events{FullMoon("soon", false), FullMoon("quiet", true), FullMoon("now", true)};
    events[1].AnnouncePopup = false;
    events[1].Art = "missing";
    panel.SetEvents(events);
    // The running event without a picture is passed over, and the other running one comes before
    // the event that has yet to start.
    EXPECT_EQ(panel.LoginEvent()->Id, "now");
    // Gives the id of the popup that is up after picking, or an empty string if none was left.
    const auto pick = [this] {
        panel.PickPopup();
        App.Frame();
        return panel.Popup() ? panel.Popup()->Id : "";
    };

    EXPECT_EQ(pick(), "now");
    ExpectReadableEverywhere("event-popup");
    ExpectSurvivesTinyScreens();
    TapKey("ui.event.close");
    // With the running event already shown, the coming one is next. The quiet one is never picked,
    // as its AnnouncePopup is off.
    EXPECT_EQ(pick(), "soon");
    TapKey("ui.event.details");
    EXPECT_TRUE(panel.Open && App.Shows("Starts in"));
    panel.Open = false;
    Restart();
    // Both popups were shown today, and that is remembered after the restart.
    EXPECT_EQ(pick(), "");
}

TEST_F(EventsTest, OnlyAnEventWithAPictureIsAnnouncedAtLogin) {
    std::vector events{FullMoon("now", true), FullMoon("soon", false)};
    events[0].Art = "missing";
    panel.SetEvents(events);
    // Replaces the drawing set up in the constructor, so just the two login parts are on the
    // screen.
    Show([this] {
        panel.DrawLoginBackdrop(Width(), Height());
        panel.DrawLoginStrip(Width(), Height());
    });
    // The 300,000 seconds are 3 days and 40,800 seconds, which makes 11 full hours.
    EXPECT_TRUE(App.FindText("Event: Full Moon Festival  ·  Starts in 3 d 11 h"));
    ExpectReadableEverywhere("event-login");

    events[1].AnnounceLogin = false;
    panel.SetEvents(events);
    App.Frame();
    // The first event lacks its picture and the second is no longer announced, so the login screen
    // shows no event text.
    EXPECT_TRUE(App.Texts().empty());
}

TEST_F(EventsTest, IsReadable) {
    Open({});
    ExpectReadableEverywhere("events-empty");
    Open({FullMoon("now", true), FullMoon("soon", false)});
    ExpectReadableEverywhere("events");
    ExpectSurvivesTinyScreens();
}

}  // namespace
}  // namespace Tessaril::Client
