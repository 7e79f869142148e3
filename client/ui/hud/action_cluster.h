#pragma once

#include "client/ui/hud/hud_pass.h"

namespace Tessaril::Client {

class TargetAim;
struct Supply;

/// The attack button, whose presses are `aim`'s, and around it: potions, switch target, food and loot.
void DrawActionCluster(const HudPass& hud, TargetAim& aim);

/// Asks the server to use the supply's first item. False when there is none.
bool UseFirst(const Supply& supply, const SendFunction& send);

}  // namespace Tessaril::Client
