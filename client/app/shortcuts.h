#pragma once

#include "shared/protocol/frame.h"

namespace Tessaril::Client {

class GameHud;
struct Panels;

/// Acts on the keys that went down in this frame. Once a frame, in the game.
void HandleShortcuts(Panels& panels, GameHud& hud, const SendFunction& send);

}  // namespace Tessaril::Client
