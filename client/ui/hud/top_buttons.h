#pragma once

#include "client/ui/hud/hud_pass.h"

namespace Tessaril::Client {

/// The round buttons along the top edge, from the right: menu, bag, spell book, chat, journal, events and mount.
void DrawTopButtons(const HudPass& hud);

}  // namespace Tessaril::Client
