#pragma once

#include "client/ui/hud/hud_pass.h"

namespace Tessaril::Client {

class Hotbar;
class TargetAim;
struct SpellInfo;

/// The six spell slots, whose presses are `aim`'s, and the status strip on top of them. An empty or locked slot opens
/// the spell book. Nothing is drawn before the player info arrives.
void DrawHotbarTray(const HudPass& hud, TargetAim& aim);

/// Null for a slot that is empty or locked, or whose spell the catalogue does not know.
const SpellInfo* CastableSpell(const Hotbar& hotbar, int slot, bool premium);

}  // namespace Tessaril::Client
