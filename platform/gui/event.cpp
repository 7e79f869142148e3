/*
 * Answers questions about the current event on behalf of interface code, all from the shared
 * context. The Take functions test the event and use it up in one step, so the first caller that
 * matches wins and later ones see `None`.
 */
#include "platform/gui/event.h"

#include "platform/gui/context.h"

namespace Tessaril::Platform::Gui {
namespace {

bool TakeIf(bool wanted) {
    if (wanted) UseEvent();
    return wanted;
}

}  // namespace

EventType CurrentEvent() {
    return Context::Current().SharedEvent();
}

bool IsRepaint() {
    return CurrentEvent() == EventType::Repaint;
}

void UseEvent() {
    Context::Current().UseEvent();
}

Vec2 Pointer() {
    const Context& context = Context::Current();
    // Goes through the current transform, so the same screen position reads differently inside a
    // ScrollView.
    return context.View.Transform.Invert(context.ScreenPointer);
}

bool IsHovered(Rect rect) {
    return Context::Current().IsPointerOver(rect);
}

bool TakePress(Rect rect) {
    return TakeIf(CurrentEvent() == EventType::PointerDown && IsHovered(rect));
}

bool TakeKey(Key key) {
    // The type is tested first, so the input is read for a key press alone.
    return TakeIf(CurrentEvent() == EventType::KeyDown && Context::Current().Input->KeyCode == key);
}

bool TakeEnter() {
    return TakeKey(Key::Return) || TakeKey(Key::KeypadEnter);
}

bool HasHotControl() {
    return Context::Current().HasHotControl();
}

void ReleaseHotControl() {
    Context::Current().ReleaseHotControl();
}

}  // namespace Tessaril::Platform::Gui
