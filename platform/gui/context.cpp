/*
 * Hands one event at a time to the controls and remembers which of them the pointer holds. Between
 * `BeginPass` and `EndPass` each control asks what it may see, and an event that is taken turns
 * into `None` for those that follow. The held control outlives the pass, so a press can go on into
 * drags and a release.
 */
#include "platform/gui/context.h"

#include <cmath>

#include "base/log.h"

namespace Tessaril::Platform::Gui {
namespace {

bool IsInput(EventType type) {
    return type != EventType::Layout && type != EventType::Repaint;
}

}  // namespace

// Either the place is the same, or the turn is and the boxes overlap at nearly the same size: a
// width of 100 may become 107 but not 108.
bool Context::HotControl::Is(const Box& place, std::size_t turn) const {
    if (place == Place) return true;

    constexpr float SizeSlack = 8;
    const Rect now = place.ToRect();
    const Rect before = Place.ToRect();
    return turn == Turn && !Place.Intersection(place).IsEmpty() && std::abs(now.Width - before.Width) < SizeSlack &&
           std::abs(now.Height - before.Height) < SizeSlack;
}

void Context::BeginPass(EventType type, const InputEvent* input, DrawList* canvas) {
    _event = type;
    _nextTurn = 0;
    Input = input;
    Canvas = canvas;
    // `Screen` must be up to date before the pass begins.
    View = {.Clip = Screen};
    TabOrder.clear();
    Plan.BeginPass(type == EventType::Layout);
}

void Context::EndPass() {
    _event = EventType::None;
    Input = nullptr;
    Canvas = nullptr;
}

EventType Context::VisibleEvent() const {
    if (!IsInput(_event)) return _event;
    if (!View.Enabled) return EventType::None;
    // Drags and releases are seen anywhere, or a press would never end once the pointer left the clip.
    const bool isAimed = _event == EventType::PointerDown || _event == EventType::Wheel;
    return isAimed && !View.Clip.Contains(ScreenPointer) ? EventType::None : _event;
}

EventType Context::SharedEvent() const {
    return _event == EventType::PointerDrag && _hot && _hot->KeepsDrags ? EventType::None : VisibleEvent();
}

void Context::UseEvent() {
    // Layout and repaint cannot be used up, nor can an event that the current scope does not see.
    if (const EventType seen = VisibleEvent(); IsInput(seen) && seen != EventType::None) _event = EventType::None;
}

bool Context::IsPointerOver(Rect rect) const {
    return View.Enabled && View.Clip.Contains(ScreenPointer) && rect.Contains(View.Transform.Invert(ScreenPointer));
}

Grip Context::Track(Rect rect) {
    // Counted for every control, pressed or not, so that turns stay comparable between passes.
    const std::size_t turn = _nextTurn++;
    const EventType event = VisibleEvent();
    if (event == EventType::PointerDown && IsPointerOver(rect)) {
        _hot = HotControl{View.Transform.Bounds(rect), turn};
        UseEvent();
        return {.Held = true, .Pressed = true};
    }
    if (!_hot || !View.Enabled) return {};

    const Box place = View.Transform.Bounds(rect);
    // A row scrolled out of its list can lie exactly over the hot control.
    const bool hidden = place.Intersection(View.Clip).IsEmpty() && turn != _hot->Turn;
    if (hidden || !_hot->Is(place, turn)) return {};
    // Following each small move keeps the next comparison small, so a control can travel far in
    // steps.
    _hot->Place = place;
    _hot->Turn = turn;

    const Grip grip{
        .Held = true, .Dragged = event == EventType::PointerDrag, .Released = event == EventType::PointerUp};
    if (grip.Dragged || grip.Released) UseEvent();
    if (grip.Released) _hot.reset();
    return grip;
}

bool Context::Accepts(Rect rect) {
    if (IsSound(rect)) return true;
    if (!_badRectLogged)
        Log::Error("[Tessaril] Retângulo negativo ou indefinido na interface; nada foi desenhado nele.");
    _badRectLogged = true;
    return false;
}

}  // namespace Tessaril::Platform::Gui
