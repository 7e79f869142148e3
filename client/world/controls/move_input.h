#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "shared/world/direction.h"

namespace Tessaril::Client {

/// Turns the floating joystick and the movement keys into at most one direction per frame. The joystick centres itself
/// wherever a finger, or the mouse, goes down on the left half of the screen.
///
/// Points are screen pixels from the bottom-left corner.
class MoveInput {
public:
    /// As a fraction of `Radius`.
    static constexpr float DeadZone = 0.35f;

    /// Where the joystick may not start, in pixels from the TOP-left corner.
    std::vector<Rect> Exclusions;
    /// Refuses further starting points.
    std::function<bool(Vec2)> BlockStart;
    /// Covers the world's shortcut keys too.
    bool KeyboardEnabled = true;

    /// Once a frame.
    std::optional<Direction> Read();
    /// In place of `Read` on frames without input, so that the joystick does not outlast its finger.
    void ReleaseIfLifted();

    bool CanStartAt(Vec2 screenPos) const;

    static float Radius();
    /// Where the joystick rests.
    static Vec2 JoystickHome();
    bool JoystickActive() const { return _active; }
    Vec2 JoystickOrigin() const;
    Vec2 JoystickKnob() const;

    /// Up is north.
    static Direction FromVector(Vec2 v);
    static std::optional<Direction> FromKeyboard();

private:
    void UpdateJoystick();

    bool _active = false;
    int _fingerId = -1;
    Vec2 _origin;
    Vec2 _current;
};

}  // namespace Tessaril::Client
