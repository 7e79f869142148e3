/*
 * Replays queued machine events into the per-frame state that the Input functions read. BeginFrame
 * first drops what lasted one frame, then applies events in order until one would hide a press or
 * release already made this frame; that event and all behind it wait. Touches and the machine's
 * finger numbers sit in two parallel vectors, which must grow and shrink together.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <iterator>

namespace Tessaril::Platform {
namespace {

using Kind = InputEvent::Kind;

bool HasLifted(const Touch& touch) {
    return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled;
}

bool LandedOrLifted(const Touch& touch) {
    return touch.Phase == TouchPhase::Began || HasLifted(touch);
}

// With ids 0 and 2 taken it gives 1. Touches that lifted last frame are already gone when events
// are applied, so their ids are free again.
int LowestFreeId(std::span<const Touch> touches) {
    int id = 0;
    while (std::ranges::find(touches, id, &Touch::FingerId) != touches.end()) ++id;
    return id;
}

}  // namespace

void InputState::BeginFrame(int screenHeight) {
    ForgetLastFrame();
    auto next = _queue.begin();
    for (; next != _queue.end() && !MustWait(*next); ++next) {
        // Events measure from the top and the state from the bottom: at height 1080, y 100 becomes
        // 980. `_events` keeps the unflipped positions.
        Apply(*next, {next->Position.X, static_cast<float>(screenHeight) - next->Position.Y});
    }
    _events.assign(std::make_move_iterator(_queue.begin()), std::make_move_iterator(next));
    _queue.erase(_queue.begin(), next);
}

void InputState::ForgetLastFrame() {
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = _touches.size(); i-- > 0;) {
        if (HasLifted(_touches[i])) {
            _touches.erase(_touches.begin() + static_cast<std::ptrdiff_t>(i));
            _fingers.erase(_fingers.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            _touches[i].Phase = TouchPhase::Stationary;
        }
    }
    // Only position and held state carry over; wheel, press and release start at zero.
    _mouse = {.Position = _mouse.Position, .Held = _mouse.Held};
    _keysDown.reset();
    _textRequest.reset();
}

// Steps see one phase and one position per pointer, so whatever follows a press or a release is kept for the next
// frame.
bool InputState::MustWait(const InputEvent& event) const {
    // When a press and its release are queued together, the press sets `Down`, so the release
    // waits and shows up as `Up` in the next frame.
    const bool buttonChanged = _mouse.Down || _mouse.Up;
    switch (event.Type) {
        case Kind::MouseDown:
        case Kind::MouseMove:
        case Kind::MouseUp:
        case Kind::Wheel: return buttonChanged;
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel: {
            const auto index = IndexOfFinger(event.Finger);
            // Each finger waits for itself alone: a second finger may land in the same frame as
            // the first.
            return index && LandedOrLifted(_touches[*index]);
        }
        // Applied at once, it would overwrite a touch's `Began` with `Canceled`, and the landing
        // would never be seen.
        case Kind::FocusLost: return buttonChanged || std::ranges::any_of(_touches, LandedOrLifted);
        // Keys need no wait, since `KeyHeld` also counts a key that went down this frame.
        default: return false;
    }
}

void InputState::Apply(const InputEvent& event, Vec2 position) {
    const auto key = static_cast<std::size_t>(event.KeyCode);
    switch (event.Type) {
        case Kind::MouseDown:
            _mouse.Position = position;
            _mouse.Down = _mouse.Held = true;
            break;
        case Kind::MouseMove: _mouse.Position = position; break;
        case Kind::MouseUp:
            _mouse.Position = position;
            // A release counts only if the button was held, so one that arrives after lost focus
            // reports nothing.
            _mouse.Up = std::exchange(_mouse.Held, false);
            break;
        case Kind::Wheel: _mouse.Wheel += event.Scroll; break;
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel: ApplyTouch(event, position); break;
        case Kind::KeyDown:
            if (!event.Repeat) _keysDown.set(key);
            _keysHeld.set(key);
            break;
        case Kind::KeyUp: _keysHeld.reset(key); break;
        case Kind::FocusLost: ReleaseEverything(); break;
        case Kind::MouseLeave:
        case Kind::Text:
        case Kind::Composition: break;
    }
}

void InputState::ApplyTouch(const InputEvent& event, Vec2 position) {
    const auto index = IndexOfFinger(event.Finger);
    if (!index) {
        // Anything else is the tail of a touch that losing focus has already canceled.
        if (event.Type != Kind::TouchDown) return;
        _touches.push_back({LowestFreeId(_touches), TouchPhase::Began, position});
        _fingers.push_back(event.Finger);
        return;
    }
    Touch& touch = _touches[*index];
    touch.Position = position;
    switch (event.Type) {
        case Kind::TouchUp: touch.Phase = TouchPhase::Ended; break;
        case Kind::TouchCancel: touch.Phase = TouchPhase::Canceled; break;
        default: touch.Phase = TouchPhase::Moved; break;
    }
}

void InputState::ReleaseEverything() {
    // Canceled touches stay listed for this frame, and `ForgetLastFrame` removes them in the next.
    for (Touch& touch : _touches) touch.Phase = TouchPhase::Canceled;
    _mouse.Up = std::exchange(_mouse.Held, false);
    _keysHeld.reset();
}

std::optional<std::size_t> InputState::IndexOfFinger(std::int64_t finger) const {
    const auto found = std::ranges::find(_fingers, finger);
    if (found == _fingers.end()) return std::nullopt;
    return static_cast<std::size_t>(found - _fingers.begin());
}

namespace Input {

std::span<const Touch> Touches() {
    return InputState::Current().Touches();
}

Vec2 MousePosition() {
    return InputState::Current().MouseState().Position;
}

bool MouseDown() {
    return InputState::Current().MouseState().Down;
}

bool MouseHeld() {
    return InputState::Current().MouseState().Held;
}

bool MouseUp() {
    return InputState::Current().MouseState().Up;
}

Vec2 Wheel() {
    return InputState::Current().MouseState().Wheel;
}

bool KeyDown(Key key) {
    return InputState::Current().KeyDown(key);
}

bool KeyHeld(Key key) {
    return InputState::Current().KeyHeld(key);
}

void RequestText(Rect caret) {
    InputState::Current().RequestText(caret);
}

}  // namespace Input
}  // namespace Tessaril::Platform
