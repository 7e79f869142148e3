/*
 * Upgrades the rarity of a drop from one random number and turns the tiers gained into a stat
 * multiplier.
 */
#include "shared/rules/item_rarity.h"

#include <algorithm>

namespace Tessaril::Shared::ItemRarity {
namespace {

std::int64_t Tier(Rarity rarity) {
    return static_cast<std::int64_t>(rarity);
}

int TiersGained(double upOne, double upTwo, double roll01) {
    // The two-tier band lies lowest: a boss roll below 0.15 gains two, below 0.60 one.
    if (roll01 < upTwo) return 2;
    return roll01 < upOne + upTwo ? 1 : 0;
}

}  // namespace

double StatMultiplier(Rarity baseRarity, Rarity rolled) {
    // A rolled rarity below the base still gives 1.
    return std::max(0.0, static_cast<double>(Tier(rolled) - Tier(baseRarity))) * BonusPerTier + 1;
}

Rarity Roll(Rarity baseRarity, bool boss, double roll01) {
    const int gained = boss ? TiersGained(BossUp1, BossUp2, roll01) : TiersGained(CommonUp1, CommonUp2, roll01);
    return static_cast<Rarity>(std::min(Tier(Rarity::Legendary), Tier(baseRarity) + gained));
}

}  // namespace Tessaril::Shared::ItemRarity
