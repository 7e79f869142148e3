#pragma once

#include "base/geometry.h"

// What lies over everything else. Both draw in virtual units.
namespace Tessaril::Client {

/// A veil and a countdown. True when the player gives up.
bool DrawReconnecting(float width, float height, int secondsLeft);

/// Marks a staging build, so that nobody takes it for the real game. Draws nothing in any other.
void DrawEnvironmentBadge(float width);

}  // namespace Tessaril::Client
