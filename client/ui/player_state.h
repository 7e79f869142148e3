#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/string_map.h"
#include "shared/protocol/combat_messages.h"
#include "shared/protocol/item_messages.h"
#include "shared/protocol/loot_messages.h"
#include "shared/protocol/progression_messages.h"
#include "shared/protocol/pvp_messages.h"
#include "shared/protocol/spell_messages.h"

namespace Tessaril::Client {

struct SpellInfo;

/// What the backpack holds of one kind of consumable.
struct Supply {
    std::optional<Guid> First;  ///< The item that is used next.
    std::int64_t Quantity = 0;
};

/// What the server last said about the player's own character. It outlives leaving the world.
class PlayerState {
public:
    PlayerStats Stats;
    std::optional<InventoryView> Inventory;
    std::optional<PlayerInfo> Info;
    std::optional<CharacterSheet> Sheet;
    std::vector<LootItem> NearbyLoot;
    float PingMs = 0;

    bool Premium() const { return Info && Info->Premium; }
    PremiumPlan Plan() const { return Info ? Info->Plan : PremiumPlan::None; }
    std::optional<std::string_view> ClassId() const;

    /// The reach of the basic attack: a ranged class takes its weapon's. None before the class is known.
    std::optional<int> AttackRange() const;

    Supply HealthPotions() const;
    Supply ManaPotions() const;
    Supply Foods() const;

    void OnPvpStatus(const PvpStatus& status);
    const PvpStatus& Pvp() const { return _pvp; }
    /// What is left now of one of the countdowns of `Pvp`.
    int Remaining(std::uint16_t seconds) const;

    void OnFoodStatus(FoodStatusPayload status);
    const FoodStatusPayload& Food() const { return _food; }
    int FoodSecondsLeft() const;

    /// Starts the spell's own cooldown and the one that all spells share.
    void OnSpellCast(const SpellInfo& spell);
    /// Seconds; not positive when the spell is ready.
    float CooldownLeft(const SpellInfo& spell) const;

private:
    PvpStatus _pvp;
    float _pvpReceivedAt = 0;
    FoodStatusPayload _food;
    float _foodReceivedAt = 0;
    StringMap<float> _spellReadyAt;
    float _globalSpellReadyAt = 0;
};

}  // namespace Tessaril::Client
