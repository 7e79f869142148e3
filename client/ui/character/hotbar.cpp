/*
 * Keeps which spell sits in which slot and writes the row back to the preferences after a change.
 * Load picks the character's key and has to run before Set for changes to last, because Save
 * writes nothing while the key is empty. Slots are stored by position, and a second entry, the key
 * plus ".known", remembers the spells known at the last load.
 */
#include "client/ui/character/hotbar.h"

#include <algorithm>

#include "base/text.h"
#include "base/text_fill.h"
#include "platform/storage/preferences.h"

namespace Tessaril::Client {
namespace {

bool IsSlot(int slot) {
    return slot >= 0 && slot < Hotbar::Slots;
}

bool Contains(const auto& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::optional<std::string_view> Hotbar::Item(int slot) const {
    if (!IsSlot(slot) || _slots[slot].empty()) return std::nullopt;
    return _slots[slot];
}

int Hotbar::IndexOf(std::string_view spellId) const {
    for (int slot = 0; slot < Slots; ++slot) {
        // An empty slot gives none, which equals no id, so looking up an empty id yields -1 too.
        if (Item(slot) == spellId) return slot;
    }
    return -1;
}

void Hotbar::Load(std::int64_t characterId, std::span<const std::string> known, bool premium) {
    _key = Text::Concat("hotbar.", characterId);
    const std::string stored = Preferences::GetString(_key);
    const std::vector<std::string_view> entries = Text::Split(stored, ',');
    for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
        _slots[slot] = slot < entries.size() && Contains(known, entries[slot]) ? entries[slot] : "";
    }

    // To a character seen for the first time, every spell is new.
    const std::string knownKey = _key + ".known";
    const std::string remembered = stored.empty() ? "" : Preferences::GetString(knownKey);
    const std::vector<std::string_view> knownBefore = Text::Split(remembered, ',');
    for (const std::string& id : known) {
        const int free = FirstFree(premium);
        if (free < 0) break;
        if (IndexOf(id) < 0 && !Contains(knownBefore, id)) _slots[free] = id;
    }

    Preferences::SetString(knownKey, Text::Join(known, ","));
    Save();
}

void Hotbar::Set(int slot, std::optional<std::string_view> spellId) {
    if (!IsSlot(slot)) return;
    // With A in slot 0 and B in slot 2, putting A in 2 moves B to 0. A spell put on its own slot
    // swaps with itself and stays.
    if (const int before = spellId ? IndexOf(*spellId) : -1; before >= 0) {
        _slots[slot].swap(_slots[before]);
    } else {
        _slots[slot] = spellId.value_or("");
    }
    Save();
}

int Hotbar::FirstFree(bool premium) const {
    // Without premium only slots 0 to 3 are searched, though Load restores what was saved in 4 and
    // 5 either way.
    for (int slot = 0; slot < (premium ? Slots : FreeSlots); ++slot) {
        if (!Item(slot)) return slot;
    }
    return -1;
}

void Hotbar::Save() const {
    if (!_key.empty()) Preferences::SetString(_key, Text::Join(_slots, ","));
}

}  // namespace Tessaril::Client
