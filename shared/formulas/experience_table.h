#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Tessaril::Shared {

/// A band of levels in which each needs `Percent` more experience than the one before.
struct XpGrowth {
    int From = 0;
    int To = 0;  ///< 0 or below: the band has no end.
    double Percent = 0;
};

struct XpCurve {
    std::int64_t Level1 = 60;  ///< Experience from level 1 to level 2.
    std::vector<XpGrowth> Growth{};

    static XpCurve Default();

    /// The growth of the first band that covers the level, else 0.
    double PercentFor(int level) const;
};

/// The process-wide table. A level outside 1 to `MaxLevel`, or a negative total, raises an argument-out-of-range error.
namespace ExperienceTable {

inline constexpr int MaxLevel = 1000;

/// Indexed by level; entry 0 means nothing.
using Column = std::array<std::int64_t, MaxLevel + 1>;

/// The curve that the table was built from. Changing it does not rebuild the table; `Configure` does.
XpCurve& Curve();

/// Rebuilds the table. Not safe while other threads read it.
void Configure(XpCurve curve);

Column BuildPerLevel(const XpCurve& curve);
Column BuildTotal(const Column& perLevel);

std::int64_t XpToAdvanceFrom(int level);
/// The total at which the level begins.
std::int64_t TotalXpFor(int level);
/// How many reference monsters of that level it takes.
double KillsToAdvance(int level);
int LevelFor(std::int64_t totalXp);

}  // namespace ExperienceTable
}  // namespace Tessaril::Shared
