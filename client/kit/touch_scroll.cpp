/*
 * Turns pointer events into a scroll position and takes the event away from the buttons once a
 * touch has become a drag. One gesture is shared by the views and is matched to its view by
 * rectangle, so a view that moves or resizes stops following the finger.
 */
#include "client/kit/touch_scroll.h"

#include "platform/app/application.h"
#include "platform/app/run_state.h"
#include "platform/gui/event.h"

namespace Tessaril::Client::TouchScroll {
namespace {

struct Gesture {
    Rect View;
    bool Down = false;
    float LastY = 0;
    float Moved = 0;
};

/// The button under the finger must not fire.
void TakeFromControls() {
    Gui::ReleaseHotControl();
    Gui::UseEvent();
}

float& Dragged(Rect view, float& scroll, float contentHeight) {
    // A mouse can hold the scroll bar, which moves the other way than a dragged content.
    if (!Application::Info().IsMobile) view.Width -= Gui::ScrollView::BarGrabWidth;
    scroll = Drag(view, scroll, contentHeight);
    return scroll;
}

}  // namespace

float Drag(Rect view, float scroll, float contentHeight) {
    Gesture& gesture = RunState<Gesture>();
    const Gui::EventType event = Gui::CurrentEvent();
    if (event == Gui::EventType::PointerDown && view.Contains(Gui::Pointer())) {
        gesture = {.View = view, .Down = true, .LastY = Gui::Pointer().Y};
    }
    if (!gesture.Down || gesture.View != view) return scroll;

    if (event == Gui::EventType::PointerDrag) {
        const float dy = Gui::Pointer().Y - std::exchange(gesture.LastY, Gui::Pointer().Y);
        // Adds up travel in both directions, so 6 down and 6 up already make a drag.
        gesture.Moved += std::abs(dy);
        if (gesture.Moved < DragThreshold) return scroll;
        TakeFromControls();
        // Only the latest step is applied: with three steps of 4, the first two are dropped and
        // the third scrolls by 4, so the content does not jump.
        return Clamp(scroll - dy, 0, contentHeight - view.Height);
    }
    if (event == Gui::EventType::PointerUp) {
        gesture.Down = false;
        // The release is consumed after a drag; a short touch passes through and can press the
        // button.
        if (gesture.Moved >= DragThreshold) TakeFromControls();
    }
    return scroll;
}

View::View(Rect view, float& scroll, float contentHeight)
    : ScrollView(view, Dragged(view, scroll, contentHeight), contentHeight) {}

}  // namespace Tessaril::Client::TouchScroll
