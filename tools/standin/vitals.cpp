/*
 * Changes a player's health, mana, experience and level in place, capping points at the maxima
 * that Figures works out. Gained experience can raise the level, which leads through Restore to
 * Heal. Healing and level-ups are announced, while regeneration and SetLevel change the player
 * silently.
 */
#include "tools/standin/vitals.h"

#include <algorithm>

#include "base/numbers.h"
#include "shared/formulas/combat_rules.h"
#include "shared/formulas/experience_table.h"
#include "shared/protocol/combat_messages.h"
#include "tools/standin/figures.h"

namespace Tessaril::StandIn::Vitals {

void Heal(Realm& realm, Player& player, int amount) {
    const int maxHp = Figures::MaxHp(realm, player);
    // Only missing health counts: at 90 of 100, an amount of 25 heals 10. At full health nothing
    // is announced.
    const int healed = std::min(amount, maxHp - player.Hp);
    if (healed <= 0) return;
    player.Hp += healed;
    realm.Announce(player, CombatMessages::Heal(player.Id, healed, player.Hp, maxHp));
}

void Restore(Realm& realm, Player& player) {
    Heal(realm, player, Figures::MaxHp(realm, player));
    player.Mana = Figures::MaxMana(realm, player);
}

void Regenerate(const Realm& realm, Player& player) {
    if (realm.Now < player.NextRegenAt) return;
    // Counted from now, so a late call gives one tick and no catch-up.
    player.NextRegenAt = realm.Now + CombatRules::RegenIntervalMs;

    const bool fighting = realm.Now < player.FightEndsAt - CombatRules::LogoutBlockMs + CombatRules::OutOfCombatMs;
    const int food = FoodRules::ActiveBonus(player.Meal.Bonus, player.Meal.UntilMs, realm.Now);
    const auto regain = [&](int& points, int max, int base, int percentInFight) {
        int carry = 0;
        const int gain = CombatRules::RegenTick(base, food, fighting ? percentInFight : 100, carry);
        // Even a tick that works out at zero gives one point, up to the maximum.
        points = std::min(max, points + std::max(1, gain));
    };
    const int maxHp = Figures::MaxHp(realm, player);
    const double spirit = Figures::Attribute(realm, player, AttributeType::Spirit);
    regain(player.Hp, maxHp, CombatRules::HpRegen(maxHp), CombatRules::InCombatHpRegenPercent);
    regain(player.Mana, Figures::MaxMana(realm, player), CombatRules::ManaRegen(player.Level, spirit),
           CombatRules::InCombatManaRegenPercent);
}

void GainExperience(Realm& realm, Player& player, std::int64_t amount) {
    double factor = 1 + realm.PlanOf(player).XpBonus;
    // The plan's bonus is a fraction, an event's a whole factor: 0.5 and 2 turn 100 points into
    // 300.
    for (const EventView& event : realm.Events) factor *= event.XpBonus;
    player.Experience =
        SaturatingAdd(player.Experience, RoundToInt<std::int64_t>(factor * static_cast<double>(amount)));

    const int level = ExperienceTable::LevelFor(player.Experience);
    if (level <= player.Level) return;
    player.Level = level;
    realm.Announce(player, CombatMessages::Effect(EffectKind::LevelUp, player.Id));
    // A player at zero health gains the level but isn't revived by it.
    if (player.Hp > 0) Restore(realm, player);
}

void SetLevel(const Realm& realm, Player& player, int level) {
    player.Level = Clamp(level, 1, ExperienceTable::MaxLevel);
    // Taken from the clamped level, so experience and level stay in step.
    player.Experience = ExperienceTable::TotalXpFor(player.Level);
    player.Hp = Figures::MaxHp(realm, player);
    player.Mana = Figures::MaxMana(realm, player);
}

}  // namespace Tessaril::StandIn::Vitals
