/*
 * Turns a count of blessings into the share of experience lost and the chance to drop items.
 */
#include "shared/formulas/death_penalty.h"

#include <algorithm>

#include "base/numbers.h"

namespace Tessaril::Shared::DeathPenalty {
namespace {

// A double keeps the divisions by `MaxBlessings` fractional: 2 blessings give a loss of 0.08 and a
// drop chance of 0.06.
double Counted(int blessings) {
    return std::clamp(blessings, 0, MaxBlessings);
}

}  // namespace

double XpLossPct(int blessings) {
    return BaseXpLossPct + Counted(blessings) * (MinXpLossPct - BaseXpLossPct) / MaxBlessings;
}

std::int64_t XpLost(std::int64_t totalXp, int blessings) {
    return FloorToInt<std::int64_t>(XpLossPct(blessings) * static_cast<double>(totalXp));
}

double ItemDropChance(int level, int blessings, bool isMurderer) {
    if (isMurderer) return 1;
    if (level < EquipmentProtectionLevel) return 0;
    return (1 - Counted(blessings) / MaxBlessings) * BaseItemDropChance;
}

}  // namespace Tessaril::Shared::DeathPenalty
