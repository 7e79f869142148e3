/*
 * Plays finger, pointer and key input into a TestApp and checks how the touch widgets answer.
 * Tests draw their widgets in an OnInterface callback, send input, and then read what came of it:
 * presses, scroll offsets, field text, window positions or log lines. Where a callback captures
 * locals or fixture members by reference, a test steers later frames by changing a flag such as
 * shown or enabled between two inputs.
 */
#include <gtest/gtest.h>

#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/multi_touch.h"
#include "client/kit/sound.h"
#include "client/kit/text_input.h"
#include "client/kit/touch_scroll.h"
#include "client/kit/ui_skin.h"
#include "platform/gui/gui.h"
#include "tests/support/test_app.h"

namespace Tessaril::Client {
namespace {

using Testing::TestApp;

// The scale of 2 puts the button at (200, 200) to (300, 300) on screen, so the second finger at
// (250, 250) is inside it and the first at (600, 600) is not. The disabled and clipped copies must
// let the press through. Of the two live copies the one drawn first takes it, and only once
// although the finger stays down for three frames.
TEST(MultiTouch, ASecondFingerPressesTheFirstButtonUnderItOnce) {
    TestApp app({.Mobile = true});
    std::string presses;
    app.OnStep(MultiTouch::Track);
    app.OnInterface([&] {
        const Gui::ScaleScope doubled(2);
        {
            const Gui::EnabledScope off(false);
            if (Sound::Button({100, 100, 50, 50})) presses += "disabled";
        }
        {
            const Gui::ClipScope elsewhere({0, 0, 10, 10});
            if (Sound::Button({100, 100, 50, 50})) presses += "clipped";
        }
        if (Sound::Button({100, 100, 50, 50})) presses += "a";
        if (Sound::Button({100, 100, 50, 50})) presses += "b";
    });

    app.FingerDown(0, {600, 600});
    app.FingerDown(1, {250, 250});
    app.Frame(3);
    app.FingerUp(1, {250, 250});
    app.FingerUp(0, {600, 600});
    EXPECT_EQ(presses, "a");

    app.Tap({250, 250});
    EXPECT_EQ(presses, "a") << "clicks are ignored while the fingers settle";
    app.Advance(MultiTouch::SettleSeconds);
    app.Tap({250, 250});
    EXPECT_EQ(presses, "aa");
}

TEST(MultiTouch, LogsEachNewFingerAndWhatItPressedInDebugBuilds) {
    TestApp app({.Debug = true, .Mobile = true});
    app.OnStep(MultiTouch::Track);
    app.OnInterface([] {
        const Gui::ScaleScope doubled(2);
        const Gui::ClipScope partly({0, 0, 130, 130});
        Sound::Button({100, 100, 50, 50});
    });

    app.FingerDown(0, {600.5f, 80});
    app.ForgetLog();
    // The clip ends at 260 on screen, so the finger is on the visible part of the button, yet the
    // log gives the whole rectangle. The first line rounds the position, 250.5 to 251, and the
    // second does not.
    app.FingerDown(1, {250.5f, 240.5f});
    const std::vector<std::string> expected{
        "[Tessaril] dedo 1 (índice 1 de 2) encostou em (251, 241)",
        "[Tessaril] toque com vários dedos: dedo 1 em (250.5, 240.5) apertou (200, 200, 100, 100)"};
    EXPECT_EQ(app.LogLines(), expected);
}

TEST(TouchScroll, ADragScrollsItsOwnViewAndFiresNothing) {
    TestApp app({.Mobile = true});
    float scroll = 0;
    float other = 0;
    int presses = 0;
    app.OnInterface([&] {
        { const TouchScroll::View view({400, 0, 300, 300}, other, 400); }
        const TouchScroll::View view({0, 0, 300, 300}, scroll, 400);
        if (Sound::Button({0, 0, 280, 400})) ++presses;
    });

    // Nine pixels still count as a press. Twelve make a drag, which scrolls by 4 and presses
    // nothing.
    app.Drag({100, 200}, {100, 191}, 3);
    EXPECT_EQ(std::pair(scroll, presses), std::pair(0.0f, 1));
    app.Drag({100, 200}, {100, 188}, 3);
    EXPECT_EQ(std::pair(scroll, presses), std::pair(4.0f, 1));
    // The finger moves 280 pixels, but 400 of content in a view of 300 leaves at most 100 to
    // scroll.
    app.Drag({100, 290}, {100, 10});
    EXPECT_EQ(std::pair(scroll, other), std::pair(100.0f, 0.0f));
}

class FieldTest : public testing::Test {
protected:
    void Start(bool mobile) {
        app.Options.Mobile = mobile;
        app.Restart();
        L10n::Load();
        app.OnInterface([this] {
            if (shown) {
                submits += TextInput::Field(Box, "secret", value, 5, UiSkin::Field(18),
                                            {.Secure = true, .Placeholder = "Hint", .Label = "Title"});
            }
            // Drawn even while the field is hidden, so a closed overlay means that it went by
            // itself and not that its drawing stopped.
            TextInput::DrawEditingOverlay();
        });
        app.Frame();
    }

    static constexpr Rect Box{100, 400, 300, 40};
    TestApp app;
    std::string value;
    int submits = 0;
    bool shown = true;
};

TEST_F(FieldTest, OnADesktopItIsEditedInPlace) {
    Start(false);
    app.Tap(Box.Center());
    // The limit of 5 counts characters, not bytes: "ação!" takes 7 bytes in UTF-8.
    app.Type("ação!!!");
    app.PressKey(Key::Return);
    EXPECT_EQ(value, "ação!");
    EXPECT_TRUE(app.Shows("•••••"));
    EXPECT_FALSE(app.Shows("Title"));
    EXPECT_EQ(submits, 0);
}

TEST_F(FieldTest, OnAPhoneItBorrowsTheKeyboardUntilDoneOrCancelled) {
    Start(true);
    EXPECT_TRUE(app.Shows("Hint"));
    app.Tap(Box.Center());
    app.Type("abc");
    EXPECT_TRUE(app.Shows("Title"));
    EXPECT_FALSE(app.Shows("abc"));
    app.TapText(L10n::T("ui.common.done"));
    app.Frame();
    EXPECT_EQ(std::pair(value, submits), std::pair(std::string("abc"), 1));
    EXPECT_FALSE(TextInput::IsEditing("secret"));

    app.Tap(Box.Center());
    // The new text joins the accepted "abc" and is cut at 5 characters, and value already shows it
    // during the edit. Escape brings back the text from before this edit and counts no submit.
    app.Type("defgh");
    EXPECT_EQ(value, "abcde");
    app.PressKey(Key::Escape);
    EXPECT_EQ(std::pair(value, submits), std::pair(std::string("abc"), 1));
    EXPECT_FALSE(app.Shows("Title"));
}

TEST_F(FieldTest, TheKeyboardAndTheOverlayGoWhenTheFieldVanishes) {
    Start(true);
    app.Tap(Box.Center());
    app.Type("abc");
    shown = false;
    app.Frame(2);
    EXPECT_FALSE(app.Shows("Title"));
    EXPECT_FALSE(TextInput::AnyHasKeyboard());
    EXPECT_EQ(std::pair(value, submits), std::pair(std::string("abc"), 0));
}

TEST(HudWindow, FollowsItsHeaderAndFreesTheDragWhenItVanishes) {
    TestApp app;
    Rect first(100, 100, 200, 200);
    Rect second(500, 100, 200, 200);
    bool firstShown = true;
    bool enabled = true;
    int releases = 0;
    app.OnInterface([&] {
        const Gui::EnabledScope scope(enabled);
        // Adds one when a drag ends with a release that the window saw. A drag that is merely
        // dropped adds nothing, so the count is still 1 at the end.
        if (firstShown) releases += Hud::DragWindow(1, first, 30, 1280, 720);
        Hud::DragWindow(2, second, 30, 1280, 720);
    });

    app.Drag({150, 200}, {180, 250});
    EXPECT_EQ(first.Origin(), Vec2(100, 100)) << "only the header drags";
    // The pointer moves by (-140, 600), which would put the window at (-40, 700). It is kept
    // inside 1280 by 720, so x stops at 0 and y at 720 - 200 = 520. The header then spans 520 to
    // 550, where the later presses at y 530 catch it.
    app.Drag({150, 110}, {10, 710});
    EXPECT_EQ(first.Origin(), Vec2(0, 520));
    EXPECT_EQ(releases, 1);

    // A window that is not drawn, or a disabled one that never sees the release, must not keep the drag.
    app.Press({50, 530});
    EXPECT_TRUE(Hud::IsDragging(1));
    firstShown = false;
    app.Frame(3);
    EXPECT_FALSE(Hud::IsDragging(1)) << "the pointer is still held";
    app.Release();
    firstShown = true;
    app.Press({50, 530});
    enabled = false;
    app.Release();
    enabled = true;
    app.Frame();
    EXPECT_FALSE(Hud::IsDragging(1)) << "the window is still drawn";
    EXPECT_EQ(releases, 1);

    app.Drag({550, 110}, {560, 130});
    EXPECT_EQ(second.Origin(), Vec2(510, 120));
}

}  // namespace
}  // namespace Tessaril::Client
