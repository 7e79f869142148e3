/*
 * Treats the separate windows as one group, to ask whether one is open and to close them together.
 */
#include "client/ui/panels.h"

namespace Tessaril::Client {
namespace {

/// What closes both on request and on leaving the world.
void CloseWindows(Panels& panels) {
    panels.MenuOpen = panels.DevOpen = panels.ConfirmAggressive = false;
    panels.Loot.reset();
    panels.Settings.Open = false;
    panels.SpellBook.Open = false;
    panels.Inventory.Open = false;
    panels.Character.Open = false;
    panels.Journal.Open = false;
    panels.Events.Open = false;
    panels.Minimap.BigOpen = false;
    panels.Shop.SetCurrent(std::nullopt);
    panels.Depot.SetCurrent(std::nullopt);
    panels.Travel.SetCurrent(std::nullopt);
}

}  // namespace

// A new window needs its flag here as well as in the closing code, or the world under it stays
// usable.
bool Panels::AnyPanelOpen() const {
    return MenuOpen || DevOpen || ConfirmAggressive || Loot || Events.Open || Support.Open || Inventory.Open ||
           SpellBook.Open || Character.Open || Journal.Open || Minimap.BigOpen || Dialog.Open() || Shop.Open() ||
           Depot.Open() || Travel.Open() || Settings.Open || Collection.Open || Friends.Open || Guild.Open;
}

// The collection window stays open, so AnyPanelOpen can still be true afterwards.
void Panels::CloseAllPanels(const SendFunction& send) {
    CloseWindows(*this);
    Dialog.Close(send);
    Friends.Open = false;
    Guild.Open = false;
    Support.Close();
}

void Panels::Reset() {
    CloseWindows(*this);
    // Drops the conversation without a message, unlike Dialog.Close, which tells the server.
    Dialog.SetCurrent(std::nullopt);
    Quests.Quests.clear();
    Tutorial.Reset();
    Chat.Clear();
    Friends.Reset();
    Guild.Reset();
    Support.Reset();
}

}  // namespace Tessaril::Client
