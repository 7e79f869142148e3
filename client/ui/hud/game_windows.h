#pragma once

#include <array>

#include "client/ui/hud/hud_pass.h"

// Hands each window what it shows. A closed window draws nothing.
namespace Tessaril::Client {

using WindowDraw = void (*)(const HudPass& hud);

/// The windows that lie under the dialogues and the pause menu, bottom first.
extern const std::array<WindowDraw, 10> LowerWindows;

// Those that lie over the pause menu, and under and over the banner.
extern const std::array<WindowDraw, 2> ServiceWindows;
extern const std::array<WindowDraw, 3> CommunityWindows;

}  // namespace Tessaril::Client
