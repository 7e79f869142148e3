/*
 * Checks small parts that windows share: time texts, paragraph fitting, scrolling rows and the
 * invitation popup. Apart from the time texts, each is drawn through the fixture's Show and judged
 * by the texts, row indices or rectangles that the latest frame left behind.
 */
#include "client/ui/common/invitation_popup.h"
#include "client/ui/common/rows.h"
#include "client/ui/common/window_text.h"
#include "shared/protocol/party_messages.h"
#include "tests/client/ui/window_test_fixture.h"

namespace Tessaril::Client {
namespace {

using Testing::Frames;
using WindowParts = Testing::WindowFixture;

TEST(FormatDuration, WritesSecondsMinutesOrBoth) {
    // Whole minutes drop the seconds, mixed times pad them to two digits, and there are no hours:
    // 7200 is "120 min".
    const std::pair<int, const char*> cases[] = {{0, "0 s"},   {59, "59 s"}, {60, "1 min"},
                                                 {65, "1:05"}, {90, "1:30"}, {7200, "120 min"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatDuration(seconds), text);
}

TEST_F(WindowParts, AParagraphShrinksBeforeItIsCut) {
    std::string text = "These words need three lines at their own size, or two smaller.";
    Show([&] { FitParagraph({10, 10, 220, 44}, text, PlainText(18), HintColor); });
    EXPECT_TRUE(App.FindText(text));
    ExpectReadable();

    while (text.size() < 60000) text += " and more";
    App.Frame();
    ASSERT_EQ(App.Texts().size(), 1u);
    EXPECT_TRUE(App.Texts()[0].Text.starts_with("These words") && App.Texts()[0].Text.ends_with("…"));
    EXPECT_FALSE(App.Texts()[0].Overflows);
}

TEST_F(WindowParts, ALongListDrawsOnlyTheRowsInSight) {
    float scroll = 0;
    std::vector<std::size_t> drawn;
    Show([&] {
        drawn.clear();
        // Rows are 56 high and start every 60. At the top, the 150 in sight touch rows 0 to 2.
        // Scrolled by 100, the span from 100 to 250 touches row 1 (60 to 116) through row 4 (240
        // to 296).
        ScrollingRows({100, 100, 300, 150}, scroll, 1000, {280, 56, 60},
                      [&](std::size_t index, Rect) { drawn.push_back(index); });
    });
    EXPECT_EQ(drawn, (std::vector<std::size_t>{0, 1, 2}));
    App.Drag({200, 240}, {200, 140});
    EXPECT_EQ(drawn, (std::vector<std::size_t>{1, 2, 3, 4}));
}

TEST_F(WindowParts, AnInvitationIsAnsweredOnceOrExpiresSilently) {
    InvitationPopup popup("ui.party.invited", PartyMessages::Respond);
    popup.Offer(4, "Ana", "12");
    // The newer offer replaces the first, so the one answer sent is for 5.
    popup.Offer(5, "Bia", "30");
    Show([&] { popup.Draw(238, 192, Button, Ui, Send); });
    ExpectReadableEverywhere("invitation");
    TapKey("ui.party.decline");
    EXPECT_EQ(TakeSent(), Frames{PartyMessages::Respond(5, false)});
    EXPECT_TRUE(UiRects.empty());

    popup.Offer(6, std::string(60000, 'x'), "1");
    // The popup is still there after 54.75 seconds and gone after 55.25. The huge name must not
    // stretch its rectangle.
    App.Advance(54.75, 0.25);
    EXPECT_EQ(UiRects, std::vector{Rect(238, 192, 300, 92)});
    App.Advance(0.5, 0.25);
    EXPECT_TRUE(UiRects.empty());
    EXPECT_EQ(TakeSent(), Frames{});
}

}  // namespace
}  // namespace Tessaril::Client
