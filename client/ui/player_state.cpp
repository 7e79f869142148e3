/*
 * Answers questions about the player from the last messages received. Countdowns are not ticked:
 * each message is stored with its time of arrival, and what is left is worked out when asked.
 */
#include "client/ui/player_state.h"

#include "base/numbers.h"
#include "client/content/item_catalog.h"
#include "client/content/spell_catalog.h"
#include "platform/app/time.h"

namespace Tessaril::Client {
namespace {

constexpr float GlobalCooldownSeconds = 1;

// Items missing from the catalogue are skipped. Stacks of 5 and 3 give a quantity of 8, with First
// naming the stack that comes first in the backpack.
Supply SupplyOf(const std::optional<InventoryView>& inventory, bool (ItemInfo::*isOfKind)() const) {
    Supply supply;
    if (!inventory) return supply;
    for (const ItemView& item : inventory->Backpack) {
        const ItemInfo* info = ItemCatalog::Get(item.DefId);
        if (!info || !(info->*isOfKind)()) continue;
        if (!supply.First) supply.First = item.Id;
        supply.Quantity += item.Quantity;
    }
    return supply;
}

}  // namespace

std::optional<std::string_view> PlayerState::ClassId() const {
    if (!Info) return std::nullopt;
    return Info->ClassId;
}

std::optional<int> PlayerState::AttackRange() const {
    if (!Info) return std::nullopt;
    int range = SpellCatalog::AttackRange(Info->ClassId);
    // A class with a reach of 1 or less keeps it, whatever weapon it holds.
    if (range <= 1 || !Inventory) return range;

    for (const ItemView& item : Inventory->Equipment) {
        const ItemInfo* info = ItemCatalog::Get(item.DefId);
        if (!info || item.Slot != static_cast<int>(EquipmentSlot::MainHand)) continue;
        for (const ItemInfo::Stat& stat : info->Stats) {
            // Zero or negative values leave the class's own reach in place.
            if (stat.Name == "range" && stat.Value > 0) range = Saturate<int>(stat.Value);
        }
    }
    return range;
}

Supply PlayerState::HealthPotions() const {
    return SupplyOf(Inventory, &ItemInfo::IsHealthPotion);
}

Supply PlayerState::ManaPotions() const {
    return SupplyOf(Inventory, &ItemInfo::IsManaPotion);
}

Supply PlayerState::Foods() const {
    return SupplyOf(Inventory, &ItemInfo::IsFood);
}

void PlayerState::OnPvpStatus(const PvpStatus& status) {
    _pvp = status;
    _pvpReceivedAt = Time::Now();
}

int PlayerState::Remaining(std::uint16_t seconds) const {
    // Rounded up, so the count reaches 0 only when the time is over: 10 seconds received 3.2
    // seconds ago show as 7.
    return std::max(0, CeilToInt(_pvpReceivedAt - Time::Now() + seconds));
}

void PlayerState::OnFoodStatus(FoodStatusPayload status) {
    _food = std::move(status);
    _foodReceivedAt = Time::Now();
}

int PlayerState::FoodSecondsLeft() const {
    if (_food.BonusPercent <= 0) return 0;
    return std::max(0, CeilToInt(_food.RemainingMs / 1000.0f - (Time::Now() - _foodReceivedAt)));
}

void PlayerState::OnSpellCast(const SpellInfo& spell) {
    // A spell with a cooldown of 4000 ms is held for 4 seconds and all others for 1; CooldownLeft
    // takes the later of the two times.
    _spellReadyAt[spell.Id] = Time::Now() + spell.CooldownMs / 1000.0f;
    _globalSpellReadyAt = Time::Now() + GlobalCooldownSeconds;
}

float PlayerState::CooldownLeft(const SpellInfo& spell) const {
    const float* readyAt = Lookup(_spellReadyAt, spell.Id);
    return std::max(readyAt ? *readyAt : 0, _globalSpellReadyAt) - Time::Now();
}

}  // namespace Tessaril::Client
