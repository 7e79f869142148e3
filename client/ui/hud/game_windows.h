#pragma once

#include "client/ui/hud/hud_pass.h"

// Hands each window what it shows. A closed window draws nothing.
namespace Tessaril::Client {

/// The windows that lie under the dialogues and the pause menu.
void DrawLowerWindows(const HudPass& hud);

// Those that lie over the pause menu, and under and over the banner.
void DrawServiceWindows(const HudPass& hud);
void DrawCommunityWindows(const HudPass& hud);

}  // namespace Tessaril::Client
