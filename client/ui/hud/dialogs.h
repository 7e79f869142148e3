#pragma once

#include "client/ui/hud/hud_pass.h"

// The dialogues that lie over the windows. Each draws nothing unless it is up.
namespace Tessaril::Client {

/// The contents of the opened corpse. It closes when the corpse goes or the player walks away.
void DrawLoot(const HudPass& hud);

void DrawConfirmAggressive(const HudPass& hud);

/// Whether the server offers subclasses and the player has not put the choice off.
bool SubclassChoicePending(const HudPass& hud);
void DrawSubclassChoice(const HudPass& hud);

}  // namespace Tessaril::Client
