#pragma once

#include "base/color.h"
#include "platform/scene/scene.h"

namespace Tessaril::Client {

/// The void around the map.
inline constexpr Color OutsideColor{0.03f, 0.04f, 0.05f};

/// Gives the main camera a whole number of screen pixels per sprite pixel, moves `player` onto a whole screen pixel and
/// centres the camera on it. Does nothing without a camera.
void SnapCamera(SceneObject& player);

}  // namespace Tessaril::Client
