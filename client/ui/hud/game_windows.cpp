#include "client/ui/hud/game_windows.h"

#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/world_view.h"

namespace Tessaril::Client {
namespace {

template <class T>
const T* OrNull(const std::optional<T>& value) {
    return value ? &*value : nullptr;
}

}  // namespace

void DrawLowerWindows(const HudPass& hud) {
    const auto& [world, player, panels, send, ui, button, width, height] = hud;
    const InventoryView* inventory = OrNull(player.Inventory);
    const PlayerStats& stats = player.Stats;

    panels.Inventory.Draw(inventory, width, height, button, send);
    if (const std::optional<PlayerInfo>& info = player.Info) {
        panels.SpellBook.Draw(width, height, info->ClassId, stats.Level, info->KnownSpells, panels.Hotbar,
                              info->Premium, button);
    }
    panels.Character.Draw(OrNull(player.Sheet), width, height, button);
    panels.Journal.Draw(panels.Quests.Quests, width, height, button);
    panels.Events.Draw(width, height, button, &panels.Quests.Quests);
    panels.Minimap.DrawBig(width, height, world, button);
    panels.Shop.Draw(width, height, inventory, stats.Gold, stats.Level, player.ClassId(), button, send);
    panels.Depot.Draw(width, height, inventory, stats.Gold, button, send);
    panels.Travel.Draw(width, height, stats.Gold, button, send);
    panels.Dialog.Draw(width, height, send);
}

void DrawServiceWindows(const HudPass& hud) {
    hud.Panels.Settings.Draw(hud.Width, hud.Height, hud.Button);
    hud.Panels.Support.Draw(hud.Width, hud.Height, hud.Button);
}

void DrawCommunityWindows(const HudPass& hud) {
    Panels& panels = hud.Panels;
    const PlayerState& player = hud.Player;
    const EntityView& self = hud.World.Self();
    const auto mayInvite = [&](std::int64_t entityId) { return panels.Party.CanInvite(self.Id, entityId); };
    const auto whisper = [&](std::int64_t characterId, std::string_view name) {
        panels.Chat.StartWhisper(characterId, name);
    };

    panels.Collection.Draw(hud.Width, hud.Height, hud.Button, self.SpriteId, !self.Mount.empty(), player.Plan(),
                           hud.Send);
    panels.Friends.Draw(hud.Width, hud.Height, hud.Button, mayInvite, whisper, hud.Send);
    panels.Guild.Draw(hud.Width, hud.Height, hud.Button, player.Stats.Level, player.Stats.Gold, hud.Send);
}

}  // namespace Tessaril::Client
