#pragma once

#include <cstdint>

/// Losses and chances are shares from 0 to 1; each blessing softens them.
namespace Tessaril::Shared::DeathPenalty {

inline constexpr double BaseXpLossPct = 0.1;
inline constexpr double MinXpLossPct = 0.05;
inline constexpr double BaseItemDropChance = 0.1;
inline constexpr int MaxBlessings = 5;
/// Below this level only a murderer drops items.
inline constexpr int EquipmentProtectionLevel = 20;

double XpLossPct(int blessings);
std::int64_t XpLost(std::int64_t totalXp, int blessings);
double ItemDropChance(int level, int blessings, bool isMurderer);

}  // namespace Tessaril::Shared::DeathPenalty
