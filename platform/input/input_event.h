#pragma once

#include <cstdint>
#include <string>

#include "base/fwd.h"
#include "base/geometry.h"

namespace Tessaril::Platform {

// clang-format off
/// Letters follow the keyboard's layout. Each run of letters or digits is consecutive.
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    Return, KeypadEnter, Escape, Space, Tab, Backspace, Delete, Home, End,
    LeftArrow, RightArrow, UpArrow, DownArrow,
};
// clang-format on

/// The key `steps` after `first` in its run: `KeyAfter(Key::Digit1, 2)` is `Key::Digit3`.
constexpr Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

struct KeyModifiers {
    bool Shift = false;
    bool Control = false;
};

/// One thing the player did, as the machine reported it. Of the mouse's buttons only the primary one is reported, and a
/// finger is never also reported as a mouse.
struct InputEvent {
    enum class Kind : std::uint8_t {
        MouseDown,
        MouseMove,
        MouseUp,
        /// The mouse left the window.
        MouseLeave,
        Wheel,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        KeyDown,
        KeyUp,
        /// Finished text, with accents and input methods applied.
        Text,
        /// What an input method is still putting together; empty when it stops.
        Composition,
        /// Everything that was held is released; no further up events follow.
        FocusLost,
    };

    Kind Type = Kind::MouseMove;
    /// Mouse, wheel and touch events: pixels from the top-left corner of the screen.
    Vec2 Position{};
    /// Wheel notches; positive is away from the player and to the right.
    Vec2 Scroll{};
    /// Touch events: the same from a finger's landing until it lifts.
    std::int64_t Finger = 0;
    /// `MouseDown`: 2 for the second press of a double click, and so on.
    int Clicks = 1;
    Key KeyCode = Key::None;
    /// `KeyDown`: sent again because the key is being held.
    bool Repeat = false;
    KeyModifiers Modifiers{};
    /// `Text` and `Composition`: UTF-8.
    std::string Text{};
};

}  // namespace Tessaril::Platform
