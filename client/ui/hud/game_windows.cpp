/*
 * Adapts the windows, whose Draw methods take different arguments, to one function signature, so
 * that GameHud::DrawWindows can handle them as plain layers. Each adapter picks what its window
 * needs from the pass: player state, world, button style and the way to send. The order within
 * each table is the stacking order, and DrawWindows unpacks the tables by position.
 */
#include "client/ui/hud/game_windows.h"

#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/world_view.h"

namespace Tessaril::Client {
namespace {

template <class T>
const T* OrNull(const std::optional<T>& value) {
    // Points into the optional itself, so the pointer is good only while that value stays in
    // place. Null tells the window that there is no data yet.
    return value ? &*value : nullptr;
}

const InventoryView* InventoryOf(const HudPass& hud) {
    return OrNull(hud.Player.Inventory);
}

void DrawSpellBook(const HudPass& hud) {
    const std::optional<PlayerInfo>& info = hud.Player.Info;
    // The class and the known spells come from the player info, so without it the spell book is
    // not drawn even when it is open.
    if (!info) return;
    hud.Panels.SpellBook.Draw(hud.Width, hud.Height, info->ClassId, hud.Player.Stats.Level, info->KnownSpells,
                              hud.Panels.Hotbar, info->Premium, hud.Button);
}

void DrawShop(const HudPass& hud) {
    const PlayerStats& stats = hud.Player.Stats;
    hud.Panels.Shop.Draw(hud.Width, hud.Height, InventoryOf(hud), stats.Gold, stats.Level, hud.Player.ClassId(),
                         hud.Button, hud.Send);
}

void DrawCollection(const HudPass& hud) {
    const EntityView& self = hud.World.Self();
    // An empty Mount string means no mount; the window is given only that yes or no, not which one
    // it is.
    hud.Panels.Collection.Draw(hud.Width, hud.Height, hud.Button, self.SpriteId, !self.Mount.empty(), hud.Player.Plan(),
                               hud.Send);
}

void DrawFriends(const HudPass& hud) {
    Panels& panels = hud.Panels;
    const std::int64_t selfId = hud.World.Self().Id;
    // Both callbacks refer to locals of this function, so the window may call them during Draw but
    // must not keep them.
    const auto mayInvite = [&](std::int64_t entityId) { return panels.Party.CanInvite(selfId, entityId); };
    const auto whisper = [&](std::int64_t characterId, std::string_view name) {
        // Joins the friends window to the chat here, so that neither has to be handed the other.
        panels.Chat.StartWhisper(characterId, name);
    };
    panels.Friends.Draw(hud.Width, hud.Height, hud.Button, mayInvite, whisper, hud.Send);
}

}  // namespace

// Lambdas fit in the table only because they capture nothing and so convert to plain function
// pointers. The order must match the names that DrawWindows binds.
const std::array<WindowDraw, 10> LowerWindows{
    [](const HudPass& hud) {
        hud.Panels.Inventory.Draw(InventoryOf(hud), hud.Width, hud.Height, hud.Button, hud.Send);
    },
    DrawSpellBook,
    [](const HudPass& hud) { hud.Panels.Character.Draw(OrNull(hud.Player.Sheet), hud.Width, hud.Height, hud.Button); },
    [](const HudPass& hud) { hud.Panels.Journal.Draw(hud.Panels.Quests.Quests, hud.Width, hud.Height, hud.Button); },
    [](const HudPass& hud) { hud.Panels.Events.Draw(hud.Width, hud.Height, hud.Button, &hud.Panels.Quests.Quests); },
    [](const HudPass& hud) { hud.Panels.Minimap.DrawBig(hud.Width, hud.Height, hud.World, hud.Button); },
    DrawShop,
    [](const HudPass& hud) {
        hud.Panels.Depot.Draw(hud.Width, hud.Height, InventoryOf(hud), hud.Player.Stats.Gold, hud.Button, hud.Send);
    },
    [](const HudPass& hud) {
        hud.Panels.Travel.Draw(hud.Width, hud.Height, hud.Player.Stats.Gold, hud.Button, hud.Send);
    },
    [](const HudPass& hud) { hud.Panels.Dialog.Draw(hud.Width, hud.Height, hud.Send); },
};

// A table of its own, because DrawWindows paints the banner between these windows and the
// community ones.
const std::array<WindowDraw, 2> ServiceWindows{
    [](const HudPass& hud) { hud.Panels.Settings.Draw(hud.Width, hud.Height, hud.Button); },
    [](const HudPass& hud) { hud.Panels.Support.Draw(hud.Width, hud.Height, hud.Button); },
};

// The size is part of the type, so adding a window here also means changing the declaration in the
// header and the names and layers in DrawWindows.
const std::array<WindowDraw, 3> CommunityWindows{
    DrawCollection,
    DrawFriends,
    [](const HudPass& hud) {
        hud.Panels.Guild.Draw(hud.Width, hud.Height, hud.Button, hud.Player.Stats.Level, hud.Player.Stats.Gold,
                              hud.Send);
    },
};

}  // namespace Tessaril::Client
