/*
 * Tests the support window against a local HTTP server whose answers each test sets by path. Open
 * shows the panel, waits for the first list and forgets that request, so later checks see only
 * what the test caused. Tests then press buttons, let the transfers finish and compare the texts
 * on screen with the paths and bodies that the server received. Held answers let a test act while
 * a request is still under way. The last tests cover dates and the encoding of screenshots without
 * any request.
 */
#include "client/ui/support/support_panel.h"

#include <cstdlib>
#include <ctime>
#include <random>

#include "base/encoding.h"
#include "client/content/l10n.h"
#include "client/kit/text_input.h"
#include "platform/graphics/image_codec.h"
#include "platform/net/transfers.h"
#include "shared/rules/support_rules.h"
#include "tests/client/ui/window_test_fixture.h"
#include "tests/support/finish.h"
#include "tests/support/test_http_server.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;
using Targets = std::vector<std::string>;

constexpr const char* ListPath = "/support/tickets";
constexpr const char* NinePath = "/support/tickets/9";
constexpr const char* TwelvePath = "/support/tickets/12";

// Ticket 12 is the only unread one, and ticket 9 has no status, so a missing field is covered by
// the usual data.
constexpr const char* List = R"([
    {"id": 12, "subject": "Stuck", "category": "stuck", "status": "answered", "unread": true},
    {"id": 9, "subject": "Unpaid", "category": "payment"}])";
constexpr const char* Nine = R"({"id": 9, "subject": "Unpaid", "messages": [{"body": "Where is my plan?"}]})";
// The two support messages carry different names, which lets a test tell which of them is put on
// screen.
constexpr const char* Twelve = R"({"id": 12, "subject": "Stuck", "status": "answered", "messages": [
    {"body": "Behind the counter"},
    {"author": "admin", "name": "Suporte", "body": "Looking"},
    {"author": "admin", "name": "Marina", "body": "Moved you"}]})";

constexpr Vec2 CategoryButton{800, 110};
constexpr Vec2 SubjectBox{800, 165};
constexpr Vec2 MessageBox{800, 300};
constexpr Vec2 ReplyBox{600, 520};
constexpr Color32 Meadow{60, 140, 70, 255};

// The generator starts from its default seed, so each run gets the same picture. Random pixels
// compress badly, which is what makes the JPEG large enough to reach the size limit.
Image Noise(int width, int height) {
    std::minstd_rand random;
    const auto channel = [&random] { return static_cast<std::uint8_t>(random() >> 8); };
    Image image(width, height);
    for (Color32& pixel : image.Pixels()) pixel = {channel(), channel(), channel(), 255};
    return image;
}

class SupportWindow : public WindowFixture {
protected:
    SupportWindow() {
        Server.Set(ListPath, {List});
        Server.Set(NinePath, {Nine});
        Server.Set(TwelvePath, {Twelve});
        Api.Token = "secret";
        Panel.Toast = [this](std::string text) { Toasts.push_back(std::move(text)); };
        Show([this] { Panel.Draw(Width(), Height(), Button); });
    }

    // Encoding the same plain picture gives the same bytes, so a test can call this again to
    // compare with what was sent.
    static SupportScreenshot Shot() { return EncodeScreenshot(Image(200, 90, Meadow)); }

    // Clearing the requests at the end drops the loading of the list, so FirstBody and TakeTargets
    // start with the test's own requests.
    void Open(SupportScreenshot shot = Shot()) {
        Panel.Show(Api, 7, {{"map", "town"}}, std::move(shot));
        Settle();
        Server.TakeTargets();
    }

    // The extra frame draws what the finished transfers changed. A failed ASSERT leaves only this
    // helper, and the test itself goes on.
    void Settle() {
        ASSERT_TRUE(App.PumpUntil([] { return Transfers::Current().Idle(); }));
        App.Frame();
    }

    // Waits for all transfers, so it can't be used while an answer is held; tests call TapKey
    // there instead.
    void Press(std::string_view key) {
        App.TapText(L10n::T(key));
        Settle();
    }

    void OpenTicket(std::string_view subject) {
        App.TapText(subject);
        Settle();
    }

    // Adds to what the field already holds, and tests build up a text in several calls.
    void Write(Vec2 field, std::string_view text) {
        App.Tap(field);
        App.Type(text);
    }

    // The spaces at the ends are deliberate: the ticket that is sent must have them trimmed.
    void Draft(std::string_view category) {
        Press("ui.support.new_ticket");
        App.Tap(CategoryButton);
        App.TapText(CategoryLabel(category));
        Write(SubjectBox, " No door ");
        Write(MessageBox, "The door is gone. ");
    }

    // Reads the oldest request since the last TakeTargets, so call that first to look at a later
    // one.
    Json FirstBody() const { return Json::Parse(Server.Requests().at(0).Body); }
    bool ShowsKey(std::string_view key) const { return CountKey(key) > 0; }

    // Must be declared before Api, which takes its address during construction.
    TestHttpServer Server;
    LoginApi Api{Server.Url()};
    std::vector<std::string> Toasts;
    SupportPanel Panel;
};

TEST_F(SupportWindow, TheListLoadsRefreshesAndOutlivesAFailure) {
    // Holding the answer keeps the list loading while refresh is tapped; the single target below
    // shows that the tap starts no second request.
    Server.Set(ListPath, {.Body = "{}", .Held = true});
    Panel.Show(Api, {}, {}, {});
    App.Frame();
    EXPECT_TRUE(ShowsKey("ui.support.loading"));
    TapKey("ui.support.refresh");
    Server.Release();
    Settle();
    EXPECT_EQ(Server.TakeTargets(), Targets{ListPath});
    EXPECT_TRUE(ShowsKey("ui.support.none"));
    ExpectReadableEverywhere("support-empty");

    Server.Set(ListPath, {List});
    Press("ui.support.refresh");
    // Only ticket 12 is marked unread in the list, which gives the count of 1.
    EXPECT_EQ(Panel.Unread, 1);
    EXPECT_EQ(CountKey("ui.support.new_reply"), 1);

    // An error named in the body wins over the status code. Without one, 429 has its own text and
    // 500 falls back to the general network error.
    const std::pair<TestHttpServer::Reply, std::string_view> failures[] = {
        {{"", 429}, "support.rate_limited"},
        {{R"({"error": "support.invalid"})", 429}, "support.invalid"},
        {{"", 500}, "ui.common.error_network"},
    };
    for (const auto& [reply, key] : failures) {
        Server.Set(ListPath, reply);
        Press("ui.support.refresh");
        // The list loaded earlier has to stay visible beside the error.
        EXPECT_TRUE(ShowsKey(key) && App.Shows("Unpaid")) << key;
    }
    Press("ui.inventory.close");
    EXPECT_FALSE(Panel.Open);
}

TEST_F(SupportWindow, TheFormIsCheckedInOrderBeforeAnythingIsSent) {
    Open({});
    Press("ui.support.new_ticket");
    EXPECT_TRUE(ShowsKey("ui.support.no_screenshot"));
    // With every field empty, the category is the first thing asked for, then the subject, then
    // the message.
    Press("ui.support.send");
    EXPECT_TRUE(ShowsKey("ui.support.error.category"));
    ExpectReadableEverywhere("support-blank-form");

    App.Tap(CategoryButton);
    App.TapText(CategoryLabel("bug"));
    // Trimmed, this is 3 characters, one short of the 4 required.
    Write(SubjectBox, " abc ");
    Press("ui.support.send");
    EXPECT_TRUE(App.Shows(L10n::T("ui.support.error.subject", 4)));

    // The field now holds " abc d", which is long enough, so the check moves on to the message.
    // That one counts 9 characters without its trailing space, where 10 are needed.
    Write(SubjectBox, "d");
    Write(MessageBox, "123456789 ");
    Press("ui.support.send");
    EXPECT_TRUE(App.Shows(L10n::T("ui.support.error.message", 10)) && App.Shows("9/2000"));
    EXPECT_EQ(Server.TakeTargets(), Targets{});
}

TEST_F(SupportWindow, ANewTicketCarriesItsScreenshotOnceAndThenOpens) {
    Open(EncodeScreenshot(Image(2400, 1080, Meadow)));
    Draft("crash");
    // The same path serves both the new ticket and the list loaded after it, so this object is
    // also what the list request gets.
    Server.Set(ListPath, {R"({"id": 12})"});
    Press("ui.support.send");

    const Json sent = FirstBody();
    EXPECT_TRUE(sent.Serialize().starts_with(R"({"category":"crash","subject":"No door","message":"The door is gone.",)"
                                             R"("characterId":7,"context":{"map":"town"},"screenshot":")"));
    const Image picture = DecodeImage(FromBase64(sent["screenshot"].String()).value()).value();
    // The width is brought down to 1280 and the height follows: 1080 * 1280 / 2400 = 576.
    EXPECT_EQ((Vec2Int{picture.Width(), picture.Height()}), (Vec2Int{1280, 576}));
    // JPEG loses a little colour, hence the tolerance of 4.
    EXPECT_NEAR(picture.At(640, 300).G, Meadow.G, 4);

    // The ticket is posted first, then the list is loaded, and then the new ticket 12 is opened.
    EXPECT_EQ(Server.TakeTargets(), (Targets{ListPath, ListPath, TwelvePath}));
    EXPECT_EQ(Toasts, std::vector{L10n::T("ui.support.sent", 12)});
    EXPECT_TRUE(App.Shows("Moved you") && ShowsKey("ui.support.no_screenshot"));

    // The draft must be gone once it was sent, so the form comes up with no text and no category.
    Press("ui.menu.back");
    Press("ui.support.new_ticket");
    EXPECT_TRUE(App.Shows("0/2000") && App.Shows(L10n::T("ui.support.choose_category")));
}

TEST_F(SupportWindow, ASentTicketOpensOverWhatTheWindowHeld) {
    Open();
    OpenTicket("Unpaid");
    Press("ui.support.attach_new");
    Press("ui.menu.back");
    Draft("payment");
    Server.Set(ListPath, {.Body = R"({"id": 12})", .Held = true});
    Server.TakeTargets();
    TapKey("ui.support.send");
    // The request has to reach the server before the next answer is set, so that it gets the held
    // one and the 500 goes to the list request that follows.
    ASSERT_TRUE(App.PumpUntil([this] { return !Server.Requests().empty(); }));
    App.Tap(CategoryButton);

    // The ticket is made, but the list that follows fails.
    Server.Set(ListPath, {"", 500});
    Server.Release();
    Settle();
    EXPECT_TRUE(App.Shows("Moved you") && ShowsKey("ui.common.error_network"));
    EXPECT_TRUE(ShowsKey("ui.support.choose_category"));

    App.TapText("x");
    Server.Set("/support/tickets/12/messages", {});
    Server.TakeTargets();
    // The last press of attach_new was made while ticket 9 was open, yet the reply to ticket 12
    // carries a screenshot.
    Write(ReplyBox, "It works again, thanks");
    Press("ui.support.send");
    EXPECT_TRUE(FirstBody()["screenshot"].IsString());
}

TEST_F(SupportWindow, ARefusedTicketStaysADraftAndOnlySomeCategoriesAttachUnasked) {
    Open();
    Draft("payment");
    Server.Set(ListPath, {R"({"error": "support.invalid"})", 400});
    Press("ui.support.send");
    // A payment ticket goes out without the picture unless the player attaches it, whereas the
    // crash ticket in the earlier test sent it unasked.
    EXPECT_TRUE(FirstBody()["screenshot"].IsNull());
    EXPECT_TRUE(ShowsKey("support.invalid"));

    // Forgets the refused request, so FirstBody reads the second attempt, which must still have
    // the subject typed before.
    Server.TakeTargets();
    Press("ui.support.attach");
    Press("ui.support.send");
    EXPECT_EQ(FirstBody()["subject"].String(), "No door");
    EXPECT_EQ(FirstBody()["screenshot"].String(), ToBase64(Shot().Jpeg));
}

TEST_F(SupportWindow, ClosingDropsTheAnswerAndKeepsTheDraftUntilReset) {
    Open();
    Draft("bug");
    Server.Set(ListPath, {.Body = R"({"id": 12})", .Held = true});
    TapKey("ui.support.send");
    // The button now reads as sending, and pressing it must not post the ticket twice. Back has no
    // effect either until the answer arrives.
    TapKey("ui.support.sending");
    Panel.Back();
    App.Frame();
    EXPECT_TRUE(ShowsKey("ui.support.sending"));

    Panel.Close();
    Server.Release();
    Settle();
    // Only the post itself was sent: with the window closed, its answer loads no list, opens no
    // ticket and shows no toast.
    EXPECT_EQ(Server.TakeTargets(), Targets{ListPath});
    EXPECT_TRUE(Toasts.empty());

    // The first pass finds the draft that outlived closing. Reset then clears it, so the second
    // pass must not find it.
    for (const bool kept : {true, false}) {
        Open();
        Press("ui.support.new_ticket");
        EXPECT_EQ(App.Shows("The door is gone."), kept);
        Panel.Reset();
    }
}

TEST_F(SupportWindow, ReadingAndAnsweringATicket) {
    Open();
    OpenTicket("Stuck");
    // Opening the unread ticket takes the count from 1 to 0.
    EXPECT_EQ(Panel.Unread, 0);
    // Only the name of the latest support message is shown.
    EXPECT_TRUE(App.Shows("Support (Marina)") && !App.Shows("Suporte"));
    // The player's own messages stand further right than those from support.
    EXPECT_GT(App.FindText("Behind the counter")->Area.X, App.FindText("Moved you")->Area.X);

    // A count of 3 shows that reloading a ticket already open does not lower it again.
    Panel.Unread = 3;
    Press("ui.support.refresh");
    EXPECT_EQ(Panel.Unread, 3);
    EXPECT_EQ(Server.TakeTargets(), (Targets{TwelvePath, TwelvePath}));

    Press("ui.support.attach_new");
    // Six characters after trimming are too few. The refused text and the attached picture stay,
    // so the next Write completes it to "Thanks a lot!".
    Write(ReplyBox, " Thanks");
    Press("ui.support.send");
    EXPECT_TRUE(App.Shows(L10n::T("ui.support.error.message", 10)));

    Server.Set("/support/tickets/12/messages", {});
    Write(ReplyBox, " a lot! ");
    Press("ui.support.send");
    EXPECT_EQ(FirstBody()["message"].String(), "Thanks a lot!");
    EXPECT_TRUE(FirstBody()["screenshot"].IsString());
    // A reply that is accepted reloads the ticket, and then both the text and the picture are
    // cleared.
    EXPECT_EQ(Server.TakeTargets(), (Targets{"/support/tickets/12/messages", TwelvePath}));
    EXPECT_TRUE(!App.Shows("Thanks") && ShowsKey("ui.support.no_screenshot"));
}

TEST_F(SupportWindow, ALateAnswerAboutAnotherTicketIsDropped) {
    Open();
    Server.Set(TwelvePath, {.Body = Twelve, .Held = true});
    // OpenTicket would wait for the held answer, so the ticket is tapped directly and left again
    // before its answer comes.
    App.TapText("Stuck");
    TapKey("ui.menu.back");
    App.TapText("Unpaid");
    ASSERT_TRUE(App.PumpUntil([this] { return App.Shows("Where is my plan?"); }));
    Server.Release();
    Settle();
    // The answer for ticket 12 arrives last but must not replace ticket 9, nor redirect the reply
    // written below.
    EXPECT_TRUE(App.Shows("Where is my plan?"));

    Server.TakeTargets();
    Write(ReplyBox, "Still nothing here");
    Press("ui.support.send");
    EXPECT_EQ(Server.TakeTargets(), Targets{"/support/tickets/9/messages"});
}

TEST_F(SupportWindow, ClosingATicketNeedsAConfirmationThatCoversTheView) {
    Open();
    // With canReply false the ticket can still be closed, but offers no way to send a reply.
    Server.Set(NinePath, {R"({"id": 9, "status": "answered", "canReply": false})"});
    OpenTicket("Unpaid");
    EXPECT_FALSE(ShowsKey("ui.support.send"));
    Server.TakeTargets();

    Press("ui.support.close_ticket");
    ExpectReadableEverywhere("support-confirm");
    ExpectSurvivesTinyScreens();
    // The back button lies under the confirmation, so this press does nothing; otherwise the next
    // line would find no button to press.
    Press("ui.menu.back");
    Press("ui.support.close_confirm_no");
    Press("ui.support.close_ticket");
    // Back from code dismisses only the confirmation, and the ticket stays open behind it.
    Panel.Back();
    App.Frame();
    EXPECT_FALSE(ShowsKey("ui.support.close_confirm_title"));

    Server.Set("/support/tickets/9/close", {});
    Server.Set(NinePath, {R"({"id": 9, "status": "closed"})"});
    Press("ui.support.close_ticket");
    Press("ui.support.close_confirm_yes");
    // Closing is followed by a reload, and it is the reloaded status that brings up the hint and
    // hides the button.
    EXPECT_EQ(Server.TakeTargets(), (Targets{"/support/tickets/9/close", NinePath}));
    EXPECT_TRUE(ShowsKey("ui.support.closed_hint"));
    EXPECT_FALSE(ShowsKey("ui.support.close_ticket") || ShowsKey("ui.support.close_confirm_title"));
}

TEST_F(SupportWindow, ANoticeReloadsOnlyWhatItChanges) {
    // Returns the paths requested because of one notice, leaving out everything from before it.
    const auto reloadedBy = [this](std::int64_t ticket) {
        Server.TakeTargets();
        Panel.ReplyArrived(ticket);
        Settle();
        return Server.TakeTargets();
    };
    Open();
    // In the list view any reply reloads the list. With a ticket open only a notice about that
    // ticket loads anything, and a closed window loads nothing.
    EXPECT_EQ(reloadedBy(12), Targets{ListPath});
    OpenTicket("Unpaid");
    EXPECT_EQ(reloadedBy(12), Targets{});
    EXPECT_EQ(reloadedBy(9), Targets{NinePath});
    Panel.Close();
    EXPECT_EQ(reloadedBy(9), Targets{});
}

TEST_F(SupportWindow, AFailedPollKeepsTheCount) {
    Panel.Unread = 2;
    // No answer is set for the unread path yet, so the poll fails and gives no value rather than
    // 0.
    EXPECT_EQ(Finish(App, Panel.PollUnread(Api)), std::nullopt);
    EXPECT_EQ(Panel.Unread, 2);

    // An object without a count is a successful answer and is read as 0.
    Server.Set("/support/unread", {"{}"});
    EXPECT_EQ(Finish(App, Panel.PollUnread(Api)), 0);
    EXPECT_EQ(Panel.Unread, 0);
}

TEST_F(SupportWindow, OddAnswersDoNoHarmAndALongConversationShowsItsEnd) {
    const std::string huge(60'000, 'W');
    const std::string odd = Text::Fill(R"("subject": "{0}", "category": "{0}", "status": "{0}", "createdAt": 5)", huge);
    // The entries cover a number instead of an object, an id that is text, and an id of 2^64 - 1,
    // which doesn't fit a signed 64-bit number. The good ticket after them must still be usable.
    Server.Set(ListPath, {Text::Fill(R"([7, {"id": "x", "subject": "No id", "unread": 1},
        {"id": 18446744073709551615, {0}}, {"id": 9, "subject": "Unpaid"}])",
                                     odd)});
    Server.Set(NinePath, {Text::Fill(R"({"id": 9, {0}, "messages": [null,
        {"author": "admin", "name": "{1}", "body": "{1}"}, {"author": "?", "body": "The end"}]})",
                                     odd, huge)});
    Open();
    // This entry has no usable id, so tapping it must not request anything.
    OpenTicket("No id");
    EXPECT_EQ(Server.TakeTargets(), Targets{});
    OpenTicket("Unpaid");
    // The last message is visible without scrolling, although a body of 60,000 characters stands
    // before it.
    EXPECT_TRUE(App.Shows("The end"));
    ExpectSurvivesTinyScreens();
}

TEST_F(SupportWindow, EveryViewIsReadable) {
    for (const std::string_view screen : {"support", "support_ticket", "support_new"}) {
        Panel.ShowPreview(screen, Shot());
        ExpectReadableEverywhere(screen);
        ExpectSurvivesTinyScreens();
    }
    // The last preview left the new ticket form open, so this tap opens its category menu. Back
    // then closes the menu and not the form.
    App.Tap(CategoryButton);
    ExpectReadableEverywhere("support-categories");
    ExpectSurvivesTinyScreens();

    Panel.Back();
    App.Frame();
    EXPECT_TRUE(ShowsKey("ui.support.send") && !ShowsKey("ui.support.category.other"));
}

TEST_F(SupportWindow, LeavingTheFormLowersTheOnScreenKeyboard) {
    App.Options.Mobile = true;
    Restart();
    Panel.ShowPreview("support_new", {});
    App.Tap(MessageBox);
    EXPECT_TRUE(TextInput::AnyHasKeyboard());
    Panel.Back();
    // Checked without running a frame in between, so Back itself has to give up the keyboard
    // rather than the next drawing.
    EXPECT_FALSE(TextInput::AnyHasKeyboard());
}

TEST_F(SupportWindow, DatesAreLocalAndInTheOrderOfTheLanguage) {
    // In POSIX notation XYZ3 is a zone 3 hours behind UTC, so 14:07 becomes 11:07. The tzset call
    // makes the C library read the new value.
    setenv("TZ", "XYZ3", 1);
    tzset();
    const std::optional<DateTime> time = DateTime::Parse("2026-03-05T14:07:00");
    EXPECT_EQ(FormatDate(time), "03/05 11:07");
    SetLanguage("es");
    EXPECT_EQ(FormatDate(time), "05/03 11:07");
    // The environment belongs to the whole process, so the zone is removed again for the tests
    // that run later.
    unsetenv("TZ");
    tzset();
}

TEST(SupportScreenshots, QualityThenSizeGiveWayUntilThePictureFits) {
    const TestApp app;
    const Image dense = Noise(1280, 3400);
    // Makes sure that the picture really is too large at quality 70; otherwise the next check
    // would prove nothing about the step down to 55.
    ASSERT_GE(std::ssize(EncodeJpeg(dense, 70)), SupportRules::ScreenshotMaxBytes);
    EXPECT_TRUE(EncodeScreenshot(dense).Jpeg == EncodeJpeg(dense, 55));

    const SupportScreenshot shrunk = EncodeScreenshot(Noise(1280, 4600));
    EXPECT_LT(std::ssize(shrunk.Jpeg), SupportRules::ScreenshotMaxBytes);
    // Lower quality is not enough for this taller picture, so its width drops from 1280 to 960.
    // The thumbnail keeps the proportions: 4600 * 256 / 1280 = 920.
    EXPECT_EQ(DecodeImage(shrunk.Jpeg).value().Width(), 960);
    EXPECT_EQ((Vec2Int{shrunk.Thumbnail.Width(), shrunk.Thumbnail.Height()}), (Vec2Int{256, 920}));
}

}  // namespace
}  // namespace Tessaril::Testing
