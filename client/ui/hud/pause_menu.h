#pragma once

#include "client/ui/hud/hud_hooks.h"
#include "client/ui/hud/hud_pass.h"

namespace Tessaril::Client {

/// The pause menu, while it is open. A hook may have left the world by the time this returns.
void DrawMenu(const HudPass& hud, const HudHooks& hooks);

}  // namespace Tessaril::Client
