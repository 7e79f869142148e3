#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/fwd.h"

namespace Tessaril::Client {

/// The spell slots of the character in play, kept in the preferences. The server knows nothing of them.
class Hotbar {
public:
    static constexpr int Slots = 6;
    static constexpr int FreeSlots = 4;

    static constexpr bool IsPremiumSlot(int slot) { return slot >= FreeSlots; }

    /// The spell in a slot; none for an empty one or one that does not exist. Valid until the next change.
    std::optional<std::string_view> Item(int slot) const;

    /// The slot that holds the spell, or -1.
    int IndexOf(std::string_view spellId) const;

    /// Restores the character's slots, and puts newly learned spells into free ones. A spell that the player took off
    /// the bar stays off.
    void Load(std::int64_t characterId, std::span<const std::string> known, bool premium);

    /// A spell that is on the bar already changes places with the slot's; none empties the slot.
    void Set(int slot, std::optional<std::string_view> spellId);

private:
    int FirstFree(bool premium) const;
    void Save() const;

    std::array<std::string, Slots> _slots;
    std::string _key;
};

}  // namespace Tessaril::Client
