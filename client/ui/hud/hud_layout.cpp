/*
 * Derives the places that several pieces of the display share from the screen size and the
 * player's scale settings, afresh on each call, so nothing needs updating when either changes.
 */
#include "client/ui/hud/hud_layout.h"

#include "client/kit/game_settings.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/world_view.h"

namespace Tessaril::Client::HudLayout {

Rect MinimapRect(float width) {
    return {width - 210, 70, MinimapHud::PanelWidth, MinimapHud::PanelHeight};
}

float HotbarLeft() {
    return 230 * GameSettings::JoystickScale();
}

float HotbarRightMargin() {
    return 262 * GameSettings::JoystickScale();
}

float AboveHotbar(const HudPass& hud) {
    const float trayHeight = 96 * GameSettings::SpellsScale();
    const float buffBarSpace = hud.Panels.Buffs.Count(hud.Player.FoodSecondsLeft() > 0) > 0 ? 62 : 0;
    return hud.Height - trayHeight - 8 - buffBarSpace;
}

int LootableCorpses(const WorldView& world) {
    // A loot radius of 0 to 3 searches 7 tiles around the player, a radius of 5 searches 9.
    return world.CorpsesWithLootNear(std::max(3, GameSettings::AreaLootRadius()) + 4);
}

}  // namespace Tessaril::Client::HudLayout
