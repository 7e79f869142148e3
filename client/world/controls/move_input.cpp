/*
 * Turns the frame's pointers into a press origin and a current point, and the vector between them
 * into one of eight directions. Read falls back to the keyboard when no finger holds the joystick
 * or the push stays inside the dead zone. The drawing getters share the active flag and both
 * points with UpdateJoystick, so they show what the last update left.
 */
#include "client/world/controls/move_input.h"

#include <array>

#include "client/kit/game_settings.h"
#include "client/world/controls/pointers.h"
#include "platform/app/screen.h"

namespace Tessaril::Client {
namespace {

constexpr float RadiusPerScreenHeight = 0.11f;
constexpr float HomeInRadii = 1.6f;

float Held(Key letter, Key arrow) {
    return Input::KeyHeld(letter) || Input::KeyHeld(arrow) ? 1 : 0;
}

}  // namespace

std::optional<Direction> MoveInput::Read() {
    UpdateJoystick();
    if (_active) {
        const Vec2 push = (_current - _origin) / Radius();
        if (push.Length() >= DeadZone) return FromVector(push);
    }
    return KeyboardEnabled ? FromKeyboard() : std::nullopt;
}

void MoveInput::ReleaseIfLifted() {
    const Pointer* pointer = Continued(_fingerId);
    if (!pointer || IsLifted(*pointer)) _active = false;
}

void MoveInput::UpdateJoystick() {
    // Releasing first lets a finger that goes down in this very frame take over the joystick, even
    // under the number of the one that left.
    ReleaseIfLifted();
    for (const Pointer& pointer : Pointers()) {
        if (!_active && pointer.Phase == TouchPhase::Began && CanStartAt(pointer.Position)) {
            _active = true;
            _fingerId = pointer.FingerId;
            _origin = pointer.Position;
        }
        if (_active && pointer.FingerId == _fingerId) _current = pointer.Position;
    }
}

bool MoveInput::CanStartAt(Vec2 screenPos) const {
    if (screenPos.X > static_cast<float>(Screen::Width()) / 2) return false;
    if (BlockStart && BlockStart(screenPos)) return false;
    return !IsInside(Exclusions, screenPos);
}

float MoveInput::Radius() {
    return static_cast<float>(Screen::Height()) * RadiusPerScreenHeight * GameSettings::JoystickScale();
}

Vec2 MoveInput::JoystickHome() {
    return Vec2{HomeInRadii, HomeInRadii} * Radius();
}

Vec2 MoveInput::JoystickOrigin() const {
    return _active ? _origin : JoystickHome();
}

Vec2 MoveInput::JoystickKnob() const {
    if (!_active) return JoystickHome();
    const Vec2 drag = _current - _origin;
    // The knob stays within the ring: at a radius of 100, a drag of (300, 400) is drawn at (60,
    // 80).
    return _origin + (drag.Length() > Radius() ? drag.Normalized() * Radius() : drag);
}

Direction MoveInput::FromVector(Vec2 v) {
    using enum Direction;
    static constexpr std::array CounterClockwise{East, NorthEast, North, NorthWest, West, SouthWest, South, SouthEast};
    // Rounds to the nearest multiple of 45 degrees. The 8 added below keeps the index from going
    // negative: -90 degrees gives -2, then 6, which is South.
    const int eighths = RoundToInt(v.Degrees() / 45);
    return CounterClockwise[static_cast<std::size_t>(eighths + 8) % CounterClockwise.size()];
}

std::optional<Direction> MoveInput::FromKeyboard() {
    // Opposite keys cancel out. W with D gives (1, 1), which is NorthEast.
    const Vec2 push{Held(Key::D, Key::RightArrow) - Held(Key::A, Key::LeftArrow),
                    Held(Key::W, Key::UpArrow) - Held(Key::S, Key::DownArrow)};
    if (push == Vec2{}) return std::nullopt;
    return FromVector(push);
}

}  // namespace Tessaril::Client
