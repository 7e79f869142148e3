#pragma once

#include <optional>
#include <span>

#include "base/geometry.h"
#include "platform/input/input.h"

namespace Tessaril::Client {

/// A finger, or the mouse with its primary button down. Positions are pixels from the bottom-left corner.
using Pointer = Touch;

inline constexpr int MousePointerId = -1;

/// This frame's fingers, or when there are none the mouse. Valid for the frame.
std::span<const Pointer> Pointers();

/// What a pointer that went down in an earlier frame does in this one; null when it is gone.
const Pointer* Continued(int pointerId);

bool IsLifted(const Pointer& pointer);

/// Where the last pointer that went down in this frame did so.
std::optional<Vec2> TapPoint();

/// From input's pixels to the interface's, which count from the top.
Vec2 FromTop(Vec2 screenPos);

/// Whether a point of input lies in any of the interface's screen rectangles.
bool IsInside(std::span<const Rect> screenRects, Vec2 screenPos);

}  // namespace Tessaril::Client
