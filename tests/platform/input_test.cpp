/*
 * Feeds made-up events to a simulated app, and SDL events to SDL's own queue, and checks the input
 * state that comes out. Tests follow Send with a frame of their own, so several events can share
 * one, while helpers such as FingerDown and KeyUp run a frame themselves and the Input functions
 * can be read right after them. Touches are compared as one string from DescribeTouches, which
 * also pins down their order.
 */
#include "platform/input/input.h"

#include <array>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/screen_keyboard.h"
#include "platform/input/sdl_events.h"
#include "tests/support/test_app.h"

namespace Tessaril::Testing {
namespace {

using Kind = InputEvent::Kind;

std::string DescribeTouches() {
    constexpr std::array Phases{"began", "moved", "still", "ended", "canceled"};
    std::string text;
    for (const Touch& touch : Input::Touches()) {
        // The phase serves as an index, so Phases must keep the order of the enumerators; at()
        // throws for a value beyond the fifth.
        text += fmt::format("[{} {} {},{}]", touch.FingerId, Phases.at(static_cast<std::size_t>(touch.Phase)),
                            touch.Position.X, touch.Position.Y);
    }
    return text;
}

TEST(Input, FingersKeepTheirIdsAndAreNoMouse) {
    TestApp app({.Height = 100});
    app.FingerDown(70, {1, 10});
    // Heights are flipped: 10 down from the top of 100 becomes 90 up. The platform's finger 70 is
    // numbered 0.
    EXPECT_EQ(DescribeTouches(), "[0 began 1,90]");
    EXPECT_FALSE(Input::MouseDown() || Input::MouseHeld());
    app.FingerDown(30, {2, 20});
    app.FingerMove(30, {3, 30});
    EXPECT_EQ(DescribeTouches(), "[0 still 1,90][1 moved 3,70]");
    app.FingerUp(70, {1, 10});
    EXPECT_EQ(DescribeTouches(), "[0 ended 1,90][1 still 3,70]");
    // The ended touch was listed for one frame only, so number 0 is free again. The new finger
    // takes it but is listed behind the older touch.
    app.FingerDown(99, {4, 40});
    EXPECT_EQ(DescribeTouches(), "[1 still 3,70][0 began 4,60]");
}

TEST(Input, APressAndReleaseWithinOneFrameAreBothSeen) {
    TestApp app({.Height = 100});
    app.Send({.Type = Kind::TouchDown, .Position = {1, 0}});
    // The release is held back to the next frame and keeps its own position: x is 1 while the
    // touch begins and 2 when it ends.
    app.Send({.Type = Kind::TouchUp, .Position = {2, 0}});
    app.Frame();
    EXPECT_EQ(DescribeTouches(), "[0 began 1,100]");
    app.Frame();
    EXPECT_EQ(DescribeTouches(), "[0 ended 2,100]");

    app.Send({.Type = Kind::MouseDown, .Position = {5, 0}});
    app.Send({.Type = Kind::MouseUp, .Position = {6, 0}});
    app.Frame();
    EXPECT_TRUE(Input::MouseDown() && Input::MouseHeld() && !Input::MouseUp());
    EXPECT_EQ(Input::MousePosition(), Vec2(5, 100));
    app.Frame();
    EXPECT_TRUE(!Input::MouseDown() && !Input::MouseHeld() && Input::MouseUp());

    app.Send({.Type = Kind::KeyDown, .KeyCode = Key::W});
    app.KeyUp(Key::W);
    EXPECT_TRUE(Input::KeyDown(Key::W) && Input::KeyHeld(Key::W));
    app.Frame();
    EXPECT_FALSE(Input::KeyDown(Key::W) || Input::KeyHeld(Key::W));
}

TEST(Input, ARepeatIsNoNewPress) {
    TestApp app;
    app.KeyDown(Key::I);
    app.Send({.Type = Kind::KeyDown, .KeyCode = Key::I, .Repeat = true});
    app.Frame();
    EXPECT_TRUE(!Input::KeyDown(Key::I) && Input::KeyHeld(Key::I));
}

TEST(Input, LosingFocusReleasesEverything) {
    TestApp app({.Height = 100});
    app.KeyDown(Key::D);
    app.Press({0, 0});
    app.FingerDown(0, {1, 0});
    app.Send(LifecycleEvent::FocusLost);
    app.Frame();
    EXPECT_EQ(DescribeTouches(), "[0 canceled 1,100]");
    EXPECT_TRUE(Input::MouseUp() && !Input::MouseHeld() && !Input::KeyHeld(Key::D));
    // A finger canceled by the loss of focus stays forgotten, so moving it starts no new touch.
    app.FingerMove(0, {2, 0});
    EXPECT_EQ(DescribeTouches(), "");
}

TEST(ScreenKeyboard, EditsItsTextWithinTheLimitAndKeepsKeysFromTheGame) {
    TestApp app({.Mobile = true});
    const ScreenKeyboard keyboard = ScreenKeyboard::Open({.Text = "pé", .CharacterLimit = 4});
    app.KeyDown(Key::Backspace);
    EXPECT_FALSE(Input::KeyDown(Key::Backspace));
    // Backspace left "p", and "ão" makes three characters. The emoji is refused, so it counts for
    // more than the one place left under the limit.
    app.Type("ão😀");
    EXPECT_EQ(keyboard.Text(), "pão");

    // Opening a second keyboard takes the input from the first, which then reports LostFocus. The
    // number pad drops the letter.
    const ScreenKeyboard digits = ScreenKeyboard::Open({.Type = KeyboardType::NumberPad});
    app.Type("1a2");
    EXPECT_EQ(digits.Text(), "12");
    EXPECT_EQ(keyboard.Status(), KeyboardStatus::LostFocus);
}

TEST(ScreenKeyboard, ReportsHowItEnded) {
    TestApp app({.Mobile = true});
    const std::vector<std::pair<std::function<void(ScreenKeyboard&)>, KeyboardStatus>> cases{
        {[&](auto&) { app.PressKey(Key::Return); }, KeyboardStatus::Done},
        {[&](auto&) { app.PressKey(Key::Escape); }, KeyboardStatus::Canceled},
        {[&](auto&) { app.Send(LifecycleEvent::FocusLost); }, KeyboardStatus::LostFocus},
        {[&](auto&) { app.Machine.KeyboardDismissed = true; }, KeyboardStatus::LostFocus},
        {[&](auto& keyboard) { keyboard.Hide(); }, KeyboardStatus::Done},
    };
    for (const auto& [end, status] : cases) {
        ScreenKeyboard keyboard = ScreenKeyboard::Open({});
        app.Frame();
        EXPECT_TRUE(app.Machine.TextCaret);
        end(keyboard);
        app.Frame();
        EXPECT_EQ(keyboard.Status(), status);
        EXPECT_FALSE(app.Machine.TextCaret);
    }
}

TEST(SdlEvents, AreTranslatedToPixelsAndKeys) {
    TestApp app;
    app.Machine.Graphics();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 100, 50, SDL_WINDOW_HIDDEN);
    SDL_PumpEvents();
    // Creating the window can queue events of its own, which would otherwise be counted below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (SDL_Event event : {
             SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = 1, .y = 1}},
             SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 20}},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
             SDL_Event{.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.25f}},
             SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_KP_3}}},
             SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}},
             SDL_Event{.text = {.type = SDL_TEXTINPUT, .text = {'\xC3', '\xA7'}}},
         }) {
        SDL_PushEvent(&event);
    }
    HostEvents events;
    // Scales from the 100 by 50 window to 200 by 100 pixels. The mouse at 10,20 comes out at
    // 20,40; finger positions are fractions, so 0.5 and 0.25 give 100,25.
    PollSdlEvents(SDL_GetWindowID(window), {200, 100}, events);
    SDL_DestroyWindow(window);

    // Seven events give five: the two motions merge into the later one and the right button is
    // ignored. The indexing below needs this count, hence the ASSERT.
    ASSERT_EQ(events.Input.size(), 5u);
    EXPECT_EQ(events.Input[0].Position, Vec2(20, 40));
    EXPECT_EQ(events.Input[1].Position, Vec2(100, 25));
    EXPECT_EQ(events.Input[1].Finger, 7);
    EXPECT_EQ(events.Input[2].KeyCode, Key::Keypad3);
    EXPECT_TRUE(events.Input[3].KeyCode == Key::V && events.Input[3].Modifiers.Control);
    EXPECT_EQ(events.Input[4].Text, "ç");
}

}  // namespace
}  // namespace Tessaril::Testing
