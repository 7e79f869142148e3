#pragma once

#include "client/ui/hud/hud_pass.h"

namespace Tessaril::Client {

/// Tells the tutorial what the player has done and which hints fit the moment. The buttons anchor their own steps.
void FeedTutorial(const HudPass& hud, float scale);

}  // namespace Tessaril::Client
