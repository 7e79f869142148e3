#pragma once

#include "base/geometry.h"
#include "client/ui/hud/hud_pass.h"

/// The places that more than one piece of the heads-up display must know, in virtual units.
namespace Tessaril::Client::HudLayout {

Rect MinimapRect(float width);

// The stretch of the bottom edge between the joystick and the action cluster, for the hotbar and the chat.
float HotbarLeft();
float HotbarRightMargin();

/// The upper edge of the hotbar's tray, or of the status strip while there is one on it.
float AboveHotbar(const HudPass& hud);

/// The corpses that the loot button counts; it shows while there are any.
int LootableCorpses(const WorldView& world);

}  // namespace Tessaril::Client::HudLayout
