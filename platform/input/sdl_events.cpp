/*
 * Empties SDL's event queue into HostEvents, with player input in one list and lifecycle changes
 * in another. A Translator made for each poll carries the scale from window coordinates to pixels,
 * and its helpers append an event and hand back a reference for the caller to complete. Keys,
 * mouse buttons and touch devices that the toolkit has no use for are dropped here.
 */
#include "platform/input/sdl_events.h"

#include <algorithm>
#include <array>
#include <utility>

#include <SDL.h>

namespace Tessaril::Platform {
namespace {

using Kind = InputEvent::Kind;

// Works on keycodes, which follow the layout, not on key positions. Letters, digits and keypad 1
// to 9 are consecutive in SDL as in `Key`, so `SDLK_c` is 2 past `SDLK_a` and gives `Key::C`.
// Keypad 0 comes after 9 in SDL and so needs its own entry in the table, where Android's back
// button also counts as Escape.
Key ToKey(SDL_Keycode code) {
    static constexpr auto Named = std::to_array<std::pair<SDL_Keycode, Key>>({
        {SDLK_KP_0, Key::Keypad0},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::KeypadEnter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape},
        {SDLK_SPACE, Key::Space},
        {SDLK_TAB, Key::Tab},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_LEFT, Key::LeftArrow},
        {SDLK_RIGHT, Key::RightArrow},
        {SDLK_UP, Key::UpArrow},
        {SDLK_DOWN, Key::DownArrow},
    });
    if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return KeyAfter(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return KeyAfter(Key::Keypad1, code - SDLK_KP_1);
    const auto* found = std::ranges::find(Named, code, &std::pair<SDL_Keycode, Key>::first);
    return found == Named.end() ? Key::None : found->second;
}

// Either Shift key counts. Ctrl held together with Alt gives `Control` false, so shortcuts do not
// fire while such characters are typed.
KeyModifiers ToModifiers(unsigned state) {
    // Some systems report AltGr, which types characters, as Ctrl with Alt.
    return {.Shift = (state & KMOD_SHIFT) != 0, .Control = (state & KMOD_CTRL) != 0 && (state & KMOD_ALT) == 0};
}

// Made for one poll: it keeps a reference to `events`, and its scale is not updated if the window
// is resized meanwhile.
class Translator {
public:
    Translator(SDL_Window* window, ScreenSize pixels, HostEvents& events)
        : _pixels{static_cast<float>(pixels.Width), static_cast<float>(pixels.Height)}, _events(events) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        // A window 800 wide with 1600 pixels has density 2. The lower bound of 1 avoids dividing
        // by zero for a window without size.
        _density = {_pixels.X / static_cast<float>(std::max(width, 1)),
                    _pixels.Y / static_cast<float>(std::max(height, 1))};
    }

    void Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEMOTION: Mouse(Kind::MouseMove, event.motion.x, event.motion.y); break;
            case SDL_MOUSEBUTTONDOWN: Button(Kind::MouseDown, event.button); break;
            case SDL_MOUSEBUTTONUP: Button(Kind::MouseUp, event.button); break;
            case SDL_MOUSEWHEEL:
                // The precise values keep the fractions of a notch that smooth wheels and
                // touchpads send.
                Mouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY).Scroll = {event.wheel.preciseX,
                                                                                     event.wheel.preciseY};
                break;
            case SDL_FINGERDOWN: Finger(Kind::TouchDown, event.tfinger); break;
            case SDL_FINGERMOTION: Finger(Kind::TouchMove, event.tfinger); break;
            case SDL_FINGERUP: Finger(Kind::TouchUp, event.tfinger); break;
            case SDL_KEYDOWN: Keystroke(Kind::KeyDown, event.key); break;
            case SDL_KEYUP: Keystroke(Kind::KeyUp, event.key); break;
            case SDL_TEXTINPUT: Add(Kind::Text).Text = event.text.text; break;
            case SDL_TEXTEDITING: Add(Kind::Composition).Text = event.edit.text; break;
            case SDL_WINDOWEVENT: WindowChange(event.window); break;
            case SDL_APP_WILLENTERBACKGROUND: _events.Lifecycle.push_back(LifecycleEvent::Paused); break;
            case SDL_APP_DIDENTERFOREGROUND: _events.Lifecycle.push_back(LifecycleEvent::Resumed); break;
            // Both the system ending the app and the player closing it arrive as the same request
            // to quit.
            case SDL_APP_TERMINATING:
            case SDL_QUIT: _events.Lifecycle.push_back(LifecycleEvent::QuitAsked); break;
            default: break;
        }
    }

private:
    // Takes the modifiers as they are at polling time. Complete the returned event before adding
    // another, which may move the list's contents.
    InputEvent& Add(Kind kind) {
        return _events.Input.emplace_back(InputEvent{.Type = kind, .Modifiers = ToModifiers(SDL_GetModState())});
    }

    InputEvent& Mouse(Kind kind, int x, int y) {
        // A mouse may report a thousand moves a second, and each event costs the toolkit two passes.
        const bool merges = kind == Kind::MouseMove && !_events.Input.empty() && _events.Input.back().Type == kind;
        // Only neighbouring moves merge: move, move, press, move becomes three events, so the
        // press keeps its place in the order. A merged event takes the newest position but the
        // modifiers of the first move.
        InputEvent& event = merges ? _events.Input.back() : Add(kind);
        event.Position = {static_cast<float>(x) * _density.X, static_cast<float>(y) * _density.Y};
        return event;
    }

    void Button(Kind kind, const SDL_MouseButtonEvent& button) {
        // `Clicks` is SDL's own count, 2 on the second press of a double click.
        if (button.button == SDL_BUTTON_LEFT) Mouse(kind, button.x, button.y).Clicks = button.clicks;
    }

    void Finger(Kind kind, const SDL_TouchFingerEvent& finger) {
        // A touchpad's fingers already move the mouse.
        const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
        if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;
        InputEvent& event = Add(kind);
        event.Finger = finger.fingerId;
        // SDL gives finger positions as fractions of the window, so they scale by the full pixel
        // size and not by density: 0.5 of 1600 is 800.
        event.Position = {finger.x * _pixels.X, finger.y * _pixels.Y};
    }

    void Keystroke(Kind kind, const SDL_KeyboardEvent& stroke) {
        const Key key = ToKey(stroke.keysym.sym);
        // Unmapped keys add no event, though the text they type still comes through
        // `SDL_TEXTINPUT`.
        if (key == Key::None) return;
        InputEvent& event = Add(kind);
        event.KeyCode = key;
        event.Repeat = stroke.repeat != 0;
        // Replaces the polled modifiers with those recorded in the key event, which still fit if
        // Shift was let go before the poll.
        event.Modifiers = ToModifiers(stroke.keysym.mod);
    }

    void WindowChange(const SDL_WindowEvent& change) {
        switch (change.event) {
            // Leaving the window is pointer input, while focus changes go to the lifecycle list
            // and add no input event here.
            case SDL_WINDOWEVENT_LEAVE: Add(Kind::MouseLeave); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: _events.Lifecycle.push_back(LifecycleEvent::FocusGained); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: _events.Lifecycle.push_back(LifecycleEvent::FocusLost); break;
            default: break;
        }
    }

    Vec2 _pixels;
    /// Pixels per unit of window coordinates; above 1 on a high-DPI display.
    Vec2 _density{};
    HostEvents& _events;
};

}  // namespace

void ConfigureSdlInput() {
    // Stops SDL from making mouse events out of touches and touches out of the mouse; otherwise
    // one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the interface.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void PollSdlEvents(std::uint32_t windowId, ScreenSize pixels, HostEvents& events) {
    Translator translator(SDL_GetWindowFromID(windowId), pixels, events);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) translator.Translate(event);
}

}  // namespace Tessaril::Platform
