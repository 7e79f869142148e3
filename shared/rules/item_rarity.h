#pragma once

#include "shared/definitions/enums.h"

/// A dropped item may come out one or two tiers above the rarity of its definition.
namespace Tessaril::Shared::ItemRarity {

inline constexpr double BonusPerTier = 0.15;

// Chances of gaining one and two tiers.
inline constexpr double CommonUp1 = 0.06;
inline constexpr double CommonUp2 = 0.005;
inline constexpr double BossUp1 = 0.45;
inline constexpr double BossUp2 = 0.15;

double StatMultiplier(Rarity baseRarity, Rarity rolled);

/// `roll01` is a random number in [0, 1). The result is never above `Legendary`.
Rarity Roll(Rarity baseRarity, bool boss, double roll01);

}  // namespace Tessaril::Shared::ItemRarity
