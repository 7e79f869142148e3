/*
 * Turns the keys pressed in this frame into window toggles, chat, the menu, and item or spell use.
 * The order of the checks sets the priority: an open support window takes all keys, then chat
 * typing does, and letters and digits act last.
 */
#include "client/app/shortcuts.h"

#include "client/kit/text_input.h"
#include "client/ui/hud/game_hud.h"
#include "client/ui/panels.h"
#include "platform/input/input.h"

namespace Tessaril::Client {
namespace {

/// Flips `open`, and closes the windows that would lie in its way.
template <class... Others>
void ToggleOn(Key key, bool& open, Others&... others) {
    // After a press the others close even if `open` has just turned false.
    if (!Input::KeyDown(key)) return;
    open = !open;
    ((others = false), ...);
}

void ToggleWindows(Panels& panels) {
    bool& inventory = panels.Inventory.Open;
    bool& spellBook = panels.SpellBook.Open;
    bool& character = panels.Character.Open;

    ToggleOn(Key::I, inventory, spellBook);
    ToggleOn(Key::K, spellBook, inventory);
    ToggleOn(Key::M, panels.Minimap.BigOpen);
    ToggleOn(Key::J, panels.Journal.Open, character, spellBook, inventory);
    ToggleOn(Key::C, character, spellBook, inventory);
}

void UseItemsAndSpells(GameHud& hud) {
    if (Input::KeyDown(Key::Q)) hud.UsePotion();
    if (Input::KeyDown(Key::R)) hud.UseManaPotion();
    if (Input::KeyDown(Key::E)) hud.UseFoodUnlessLooting();
    for (int slot = 0; slot < Hotbar::Slots; ++slot) {
        // Slot 0 answers to Digit1, slot 1 to the key after it.
        if (Input::KeyDown(KeyAfter(Key::Digit1, slot))) hud.CastSlot(slot);
    }
}

}  // namespace

void HandleShortcuts(Panels& panels, GameHud& hud, const SendFunction& send) {
    const bool escape = Input::KeyDown(Key::Escape);
    // Returning here keeps an Escape meant for Back from also opening the menu.
    if (panels.Support.Open) {
        if (escape) panels.Support.Back();
        return;
    }
    if (panels.Chat.Typing()) return;

    const bool enter = Input::KeyDown(Key::Return) || Input::KeyDown(Key::KeypadEnter);
    if (enter && !panels.AnyPanelOpen()) panels.Chat.OpenInput();
    if (escape && panels.AnyPanelOpen()) {
        panels.CloseAllPanels(send);
    } else if (escape) {
        panels.MenuOpen = true;
    }

    // A letter typed into a text field must not toggle a window or cast a spell.
    if (TextInput::AnyHasKeyboard()) return;
    if (!panels.MenuOpen && !panels.Settings.Open) ToggleWindows(panels);
    // Asked again, because ToggleWindows may just have opened or closed a window.
    if (!panels.AnyPanelOpen()) UseItemsAndSpells(hud);
}

}  // namespace Tessaril::Client
