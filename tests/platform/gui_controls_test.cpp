/*
 * Drives the interface with simulated input and checks which control reacts and where it lies. A
 * test registers one callback that declares its controls anew in every pass; the app runs it for
 * events and repaints, so clicks, values and places are gathered in captured variables. What has
 * to last between passes, such as a press in progress, is kept by the toolkit, which must still
 * recognise the control when the release arrives.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gui/gui.h"
#include "tests/support/test_app.h"

namespace Tessaril::Testing {
namespace {

using Gui::EventType;

constexpr Rect Key1{100, 100, 200, 50};
constexpr Vec2 Inside{150, 120};
constexpr Vec2 Outside{500, 500};

TEST(GuiPasses, EachInputEventFollowsALayoutPassAndTheFrameEndsInARepaint) {
    TestApp app;
    std::vector<EventType> passes;
    app.OnInterface([&] { passes.push_back(Gui::CurrentEvent()); });

    app.Press(Inside);

    EXPECT_EQ(passes, (std::vector{EventType::Layout, EventType::PointerDown, EventType::Layout, EventType::Repaint}));
}

TEST(GuiPasses, AnExceptionEndsOnePassAndLeavesNoScopeBehind) {
    TestApp app;
    int clicks = 0;
    app.OnInterface([&] {
        if (Gui::Button(Key1)) ++clicks;
        const Gui::Layout::Area area(Key1);
        const Gui::Group group({400, 400, 10, 10});
        const Gui::EnabledScope disabled(false);
        // Throws in each pass until the button has fired. Had the disabled scope survived the
        // first throw, the button would be dead in the next pass and the count would stay 0.
        if (clicks == 0) throw std::runtime_error("broken window");
    });

    app.Tap(Inside);

    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(app.TakeErrors().empty());
}

TEST(GuiButton, FiresOnlyOnAReleaseInsideAfterAPressInside) {
    struct Case {
        const char* Name;
        Vec2 From;
        std::function<void(TestApp&)> Between;
        int Clicks;
    };
    // A rectangle excludes its right edge: Key1 ends at x = 300, so a press at exactly 300 misses.
    const std::vector<Case> cases = {
        {"tap", Inside, [](TestApp&) {}, 1},
        {"right edge", {300, 120}, [](TestApp&) {}, 0},
        {"slides off", Inside, [](TestApp& app) { app.MoveTo(Outside); }, 0},
        {"slides on", Outside, [](TestApp& app) { app.MoveTo(Inside); }, 0},
        {"off and back", Inside, [](TestApp& app) { app.MoveTo(Outside), app.MoveTo(Inside); }, 1},
        {"hot control released", Inside, [](TestApp&) { Gui::ReleaseHotControl(); }, 0},
        {"focus lost", Inside, [](TestApp& app) { app.Send(LifecycleEvent::FocusLost); }, 0},
    };
    for (const bool mobile : {false, true}) {
        for (const Case& c : cases) {
            TestApp app({.Mobile = mobile});
            int clicks = 0;
            app.OnInterface([&] { clicks += Gui::Button(Key1, "Ok", {}) ? 1 : 0; });

            app.Press(c.From);
            c.Between(app);
            app.Frame();
            EXPECT_EQ(clicks, 0) << c.Name;
            app.Release();

            EXPECT_EQ(clicks, c.Clicks) << c.Name << ", mobile " << mobile;
            EXPECT_FALSE(Gui::HasHotControl()) << c.Name;
        }
    }
}

TEST(GuiButton, TheFirstEnabledControlInDrawingOrderTakesTheEvent) {
    TestApp app;
    std::string fired;
    app.OnInterface([&] {
        {
            const Gui::EnabledScope off(false);
            // An inner scope cannot enable what an outer one disabled; the forced scope below can.
            const Gui::EnabledScope stillOff(true);
            if (Gui::Button(Key1) || Gui::TakeEnter() || Gui::TakePress(Key1)) fired += "disabled ";
            const Gui::ForceEnabledScope on;
            if (Gui::Button(Key1)) fired += "first ";
        }
        if (Gui::Button(Key1) || Gui::CurrentEvent() == EventType::PointerDown) fired += "second ";
        while (Gui::TakeEnter()) fired += "enter";
    });

    app.Tap(Inside);
    app.PressKey(Key::KeypadEnter);

    EXPECT_EQ(fired, "first enter");
}

TEST(GuiButton, APressSurvivesOtherControlsAppearingAndItsOwnMoving) {
    TestApp app;
    bool crowded = false;
    float drift = 0;
    std::string fired;
    app.OnInterface([&] {
        // Covers the whole screen and is drawn first, so it would win a fresh press. The release
        // still belongs to the button that was pressed, although another control now precedes it
        // and it has moved by 5.
        if (crowded && Gui::Button({0, 0, 1280, 720})) fired += "backdrop ";
        if (Gui::Button(Key1.Moved(drift, 0))) fired += "button ";
    });

    app.Press(Inside);
    drift = 5;
    app.Frame();
    crowded = true;
    app.Release();

    EXPECT_EQ(fired, "button ");
}

TEST(GuiPointer, OnlyTheFirstFingerPointsAndNothingIsHoveredAfterItLifts) {
    TestApp app({.Mobile = true});
    int clicks = 0;
    bool hovered = false;
    app.OnInterface([&] {
        clicks += Gui::Button(Key1) ? 1 : 0;
        hovered = Gui::IsHovered(Key1) || Key1.Contains(Gui::Pointer());
    });

    app.FingerDown(0, Outside);
    app.FingerDown(1, Inside);
    app.FingerUp(1, Inside);
    app.FingerUp(0, Outside);
    EXPECT_EQ(clicks, 0);

    app.Press(Inside);
    EXPECT_TRUE(hovered);
    app.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(hovered);
}

TEST(GuiPointer, FollowsScaleGroupsAndRotationAndStopsAtTheClip) {
    TestApp app;
    std::string fired;
    Rect onScreen;
    app.OnInterface([&] {
        const Gui::ScaleScope scale(2);
        {
            const Gui::Group group({100, 50, 40, 40});
            onScreen = Gui::ToScreen(Rect{10, 10, 100, 20});
            if (Gui::Button({10, 10, 100, 20})) fired += "grouped ";
        }
        const Gui::RotateScope turn(90, {300, 100});
        if (Gui::Button({300, 100, 100, 10})) fired += "turned ";
    });

    // The hits are the first and the last. The second lies beyond the group, which ends at x = 2 *
    // (100 + 40) = 280; the third would hit if the group's offset were ignored, the fourth if the
    // turn were.
    for (const Vec2 point : {Vec2{230, 130}, {290, 130}, {30, 30}, {700, 210}, {590, 380}}) app.Tap(point);

    EXPECT_EQ(fired, "grouped turned ");
    EXPECT_EQ(onScreen, Rect(220, 120, 200, 40));
}

TEST(GuiSlider, JumpsToAPressOnTheTrackButNotOnTheThumb) {
    TestApp app;
    float value = 0.5f;
    app.OnInterface([&] {
        value = Gui::Slider({100, 100, 230, 32}, value, {}, {.FixedWidth = 30, .FixedHeight = 30});
    });

    // The thumb can travel 230 - 30 = 200 pixels, so at 0.5 it covers 200 to 230 and this press is
    // on it.
    app.Press({205, 110});
    EXPECT_FLOAT_EQ(value, 0.5f);
    // 50 pixels of 200 add 0.25. The pointer may leave the track while it drags.
    app.MoveTo({255, 400});
    EXPECT_FLOAT_EQ(value, 0.75f);
    app.MoveTo({900, 400});
    app.Release();
    EXPECT_FLOAT_EQ(value, 1);

    // On the track the thumb's middle jumps to the press: (135 - 15 - 100) / 200 = 0.1.
    app.Tap({135, 110});
    EXPECT_FLOAT_EQ(value, 0.1f);
}

// A list of 20 rows, each 50 high, in a window of 200, so it scrolls by at most 1000 - 200 = 800.
// The tests change Rows and read the rest after their input.
class GuiScrollView : public testing::Test {
protected:
    GuiScrollView() {
        App.OnInterface([this] {
            DragsSeen += Gui::CurrentEvent() == EventType::PointerDrag ? 1 : 0;
            const Gui::ScrollView list({100, 100, 200, 200}, Scroll, 50.0f * static_cast<float>(Rows));
            for (int row = 0; row < Rows; ++row) {
                if (Gui::Button(Rect(0, 50.0f * static_cast<float>(row), 180, 50))) Chosen = row;
            }
        });
    }

    TestApp App;
    int Rows = 20;
    float Scroll = 0;
    int Chosen = -1;
    int DragsSeen = 0;
};

TEST_F(GuiScrollView, FollowsTheWheelWithinItsContentAndHidesTheRest) {
    App.Wheel(Outside, -1);
    EXPECT_EQ(Scroll, 0);
    App.Wheel(Inside, -2);
    // Just above and just below the window, where scrolled rows would react if they were not
    // clipped.
    App.Tap({150, 90});
    App.Tap({150, 310});
    EXPECT_EQ(Chosen, -1);
    App.Tap({150, 110});
    EXPECT_EQ(Chosen, 2);

    App.Wheel(Inside, -100);
    EXPECT_EQ(Scroll, 800);
    // Three rows are 150 high and fit the window, so the old offset has to fall back to 0.
    Rows = 3;
    App.Frame();
    EXPECT_EQ(Scroll, 0);
}

TEST_F(GuiScrollView, ItsBarKeepsItsDragsFromDragScrolling) {
    App.Drag({292, 110}, {292, 190});

    // 80 of the bar's 200 pixels stand for 80 / 200 of the content's 1000.
    EXPECT_FLOAT_EQ(Scroll, 400);
    EXPECT_EQ(DragsSeen, 0);
}

TEST(GuiLayout, StacksItemsAndSharesRows) {
    TestApp app;
    const Gui::Style box{.Margin = Gui::Insets::All(4), .FixedHeight = 40};
    std::vector<Rect> places;
    float linkWidth = 0;
    app.OnInterface([&] {
        using namespace Gui::Layout;
        linkWidth = Gui::MeasureWidth("link", box);
        const Area area({10, 20, 304, 400});
        places = {Reserve("a", box)};
        Space(6);
        {
            const Row row;
            places.push_back(Reserve("short", box));
            places.push_back(Reserve("a longer one", box));
        }
        {
            const Row row;
            places.push_back(Reserve("", box, {.Width = 50, .Height = 20}));
            FlexibleSpace();
            places.push_back(Reserve("link", box));
        }
        FlexibleSpace();
        places.push_back(Reserve(30, box));
    });

    app.Frame();

    ASSERT_EQ(places.size(), 6U);
    EXPECT_EQ(places[0], Rect(10, 20, 304, 40));
    // Margins of neighbours overlap instead of adding up: 20 + 40 + 4 + 6 = 70. Likewise the row's
    // 304 less one margin of 4 makes two shares of 150, whatever the length of the texts.
    EXPECT_EQ(places[1], Rect(10, 70, 150, 40));
    EXPECT_EQ(places[2], Rect(164, 70, 150, 40));
    // The row starts at 110 + 4 = 114 and is 40 high, so an item of 20 is centred at 124.
    EXPECT_EQ(places[3], Rect(10, 124, 50, 20));
    EXPECT_FLOAT_EQ(places[4].Width, linkWidth);
    EXPECT_FLOAT_EQ(places[4].Right(), 314);
    EXPECT_EQ(places[5], Rect(10, 390, 304, 30));
}

TEST(GuiLayout, ToleratesControlsThatTheLayoutPassDidNotSee) {
    TestApp app;
    const Gui::Style box{.FixedHeight = 40};
    bool open = false;
    int closes = 0;
    app.OnInterface([&] {
        const Gui::Layout::Area area(Key1);
        // The button fires in an event pass, so the controls below first appear in a pass whose
        // layout did not see them. That must neither fail nor upset the passes after it.
        if (Gui::Layout::Button("open", box)) open = true;
        if (!open) return;
        const Gui::Layout::Area inner({100, 300, 200, 100});
        const Gui::Layout::Row row;
        closes += Gui::Layout::Button("close", box) ? 1 : 0;
    });

    app.Tap(Inside);
    app.Tap({150, 320});

    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Tessaril::Testing
