/*
 * Presents touches and the mouse as one list of pointers, which the other functions scan for a
 * number or for a new press. Touches take precedence, so the mouse is read only in frames without
 * any. IsInside flips its point through FromTop before testing interface rectangles.
 */
#include "client/world/controls/pointers.h"

#include <algorithm>

#include "platform/app/screen.h"

namespace Tessaril::Client {

std::span<const Pointer> Pointers() {
    if (const auto touches = Input::Touches(); !touches.empty()) return touches;

    // Static because the returned span points at it. The next call that reads the mouse overwrites
    // it.
    static Pointer mouse;
    mouse = {MousePointerId, TouchPhase::Moved, Input::MousePosition()};
    // Tested first, so a click that starts and ends within one frame still counts as Began.
    if (Input::MouseDown()) {
        mouse.Phase = TouchPhase::Began;
    } else if (Input::MouseUp()) {
        mouse.Phase = TouchPhase::Ended;
    } else if (!Input::MouseHeld()) {
        return {};
    }
    return {&mouse, 1};
}

const Pointer* Continued(int pointerId) {
    for (const Pointer& pointer : Pointers()) {
        // One that begins now is another finger, which was given the number that had come free.
        if (pointer.FingerId == pointerId && pointer.Phase != TouchPhase::Began) return &pointer;
    }
    return nullptr;
}

bool IsLifted(const Pointer& pointer) {
    return pointer.Phase == TouchPhase::Ended || pointer.Phase == TouchPhase::Canceled;
}

std::optional<Vec2> TapPoint() {
    std::optional<Vec2> point;
    for (const Pointer& pointer : Pointers()) {
        if (pointer.Phase == TouchPhase::Began) point = pointer.Position;
    }
    return point;
}

Vec2 FromTop(Vec2 screenPos) {
    // On a screen 1000 high, 900 from the bottom becomes 100 from the top.
    return {screenPos.X, static_cast<float>(Screen::Height()) - screenPos.Y};
}

bool IsInside(std::span<const Rect> screenRects, Vec2 screenPos) {
    return std::ranges::any_of(screenRects, [point = FromTop(screenPos)](Rect rect) { return rect.Contains(point); });
}

}  // namespace Tessaril::Client
