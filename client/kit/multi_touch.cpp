/*
 * Decides button presses when several fingers touch the screen. `Track` notes the last moment with
 * more than one finger, `SuppressImgui` turns that into a quiet period, and `Clicked` joins the
 * toolkit's verdict with `Tap`, which tests the raw touches. They share `Fingers`, so `Track` must
 * run before the buttons of a frame are asked.
 */
#include "client/kit/multi_touch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/number_format.h"
#include "base/text_fill.h"
#include "platform/app/application.h"
#include "platform/app/run_state.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/gui/scopes.h"
#include "platform/input/input.h"

namespace Tessaril::Client::MultiTouch {
namespace {

struct Fingers {
    // Far enough in the past that a clock starting at 0 suppresses no click.
    float LastMulti = -10;
    int UsedInFrame = -1;
    std::vector<int> Used;
};

bool SeveralDown() {
    return Input::Touches().size() > 1;
}

// Touches count y from the bottom of the screen, interface rectangles from the top.
Vec2 FromTop(const Touch& touch) {
    return {touch.Position.X, Screen::Height() - touch.Position.Y};
}

/// For the log: a point as "(x, y)", a rectangle as "(x, y, width, height)".
std::string TextOf(Vec2 point) {
    return Text::Concat("(", Number::Shortest(point.X), ", ", Number::Shortest(point.Y), ")");
}

std::string TextOf(Rect rect) {
    return Text::Concat("(", Number::Shortest(rect.X), ", ", Number::Shortest(rect.Y), ", ",
                        Number::Shortest(rect.Width), ", ", Number::Shortest(rect.Height), ")");
}

}  // namespace

void Track() {
    if (SeveralDown()) RunState<Fingers>().LastMulti = Time::Unscaled();
    if (!Application::Info().IsDebug) return;

    const std::span<const Touch> touches = Input::Touches();
    for (std::size_t index = 0; index < touches.size(); ++index) {
        if (touches[index].Phase != TouchPhase::Began) continue;
        const Vec2 point = FromTop(touches[index]);
        Log::Info("[Tessaril] dedo {} (índice {} de {}) encostou em ({}, {})", touches[index].FingerId, index,
                  touches.size(), Number::Fixed(point.X, 0), Number::Fixed(point.Y, 0));
    }
}

bool SuppressImgui() {
    // With several fingers last seen at 10.0 s, a click at 10.2 s is ignored and one at 10.4 s
    // counts.
    return SeveralDown() || Time::Unscaled() - RunState<Fingers>().LastMulti < SettleSeconds;
}

bool Tap(Rect guiRect) {
    if (!Gui::IsEnabled() || !SeveralDown()) return false;

    Fingers& fingers = RunState<Fingers>();
    // The first call in a new frame empties the list; later calls in that frame keep it.
    if (std::exchange(fingers.UsedInFrame, Time::Frame()) != Time::Frame()) fingers.Used.clear();

    // Only what shows can be pressed: a row scrolled out of its list lies over other controls.
    const Rect area = Gui::VisibleOnScreen(guiRect);
    for (const Touch& touch : Input::Touches()) {
        const Vec2 point = FromTop(touch);
        if (touch.Phase != TouchPhase::Began || !area.Contains(point)) continue;
        // A touch can still read `Began` when another button, or the same one again, is asked in
        // this frame; without this check one landing would press twice.
        if (std::ranges::find(fingers.Used, touch.FingerId) != fingers.Used.end()) continue;

        fingers.Used.push_back(touch.FingerId);
        if (Application::Info().IsDebug) {
            Log::Info("[Tessaril] toque com vários dedos: dedo {} em {} apertou {}", touch.FingerId, TextOf(point),
                      TextOf(Gui::ToScreen(guiRect)));
        }
        return true;
    }
    return false;
}

bool Clicked(bool imgui, Rect guiRect) {
    const bool tapped = Tap(guiRect);
    return tapped || (imgui && !SuppressImgui());
}

}  // namespace Tessaril::Client::MultiTouch
