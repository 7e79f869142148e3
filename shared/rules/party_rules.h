#pragma once

#include <cstdint>

namespace Tessaril::Shared {

enum class PartyXpMode : std::uint8_t { ByDamage, Shared };

namespace PartyRules {

inline constexpr int MaxMembers = 6;
inline constexpr int InviteMs = 60000;
/// A member shares in experience only when active this recently.
inline constexpr int ActivityWindowMs = 60000;

/// Sharing needs the lowest level to be at least two thirds of the highest.
bool LevelsCompatible(int lowest, int highest);
int LowestAllowed(int highest);

/// 5 % per receiving member beyond the first, at most 20 %.
double SharedBonus(int receivingMembers);

}  // namespace PartyRules
}  // namespace Tessaril::Shared
