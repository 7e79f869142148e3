/*
 * Turns a growth curve into two columns, the experience each level needs and the running total at
 * which it begins, and answers queries from them. The columns are kept with the curve they came
 * from, built from the default on first use and anew in `Configure`. Queries by level are
 * range-checked, while `LevelFor` searches the totals to get from experience back to a level.
 */
#include "shared/formulas/experience_table.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/errors.h"
#include "base/numbers.h"
#include "shared/formulas/progression.h"

namespace Tessaril::Shared {

XpCurve XpCurve::Default() {
    return {.Growth = {{2, 10, 48},
                       {11, 20, 21},
                       {21, 30, 13},
                       {31, 40, 10},
                       {41, 60, 7},
                       {61, 100, 5},
                       {101, 300, 2},
                       {301, 0, 1}}};
}

double XpCurve::PercentFor(int level) const {
    for (const XpGrowth& band : Growth) {
        if (band.From <= level && (band.To <= 0 || level <= band.To)) return band.Percent;
    }
    return 0;
}

namespace ExperienceTable {
namespace {

/// With no level above this, the total of all levels cannot overflow.
constexpr std::int64_t MaxPerLevel = std::numeric_limits<std::int64_t>::max() / (MaxLevel + 1);

struct Table {
    explicit Table(XpCurve curve)
        : Curve(std::move(curve)), PerLevel(BuildPerLevel(Curve)), Total(BuildTotal(PerLevel)) {}

    // The order matters: members are initialized as declared, and each column is built from the
    // member before it.
    XpCurve Curve;
    Column PerLevel;
    Column Total;
};

Table& CurrentTable() {
    static Table table(XpCurve::Default());
    return table;
}

std::size_t RowOf(int level) {
    if (level < 1 || level > MaxLevel) throw ArgumentOutOfRangeError("level");
    return static_cast<std::size_t>(level);
}

}  // namespace

XpCurve& Curve() {
    return CurrentTable().Curve;
}

void Configure(XpCurve curve) {
    if (curve.Level1 <= 0) throw ArgumentOutOfRangeError("curve", "A curva de XP precisa de level1 ≥ 1.");
    // The new table is complete before it replaces the old one, so a failure while building leaves
    // the old one in use.
    CurrentTable() = Table(std::move(curve));
}

Column BuildPerLevel(const XpCurve& curve) {
    Column perLevel{0, std::min(curve.Level1, MaxPerLevel)};
    for (std::size_t level = 2; level < perLevel.size(); ++level) {
        const auto previous = static_cast<double>(perLevel[level - 1]);
        const double grown = RoundHalfEven((curve.PercentFor(static_cast<int>(level)) / 100 + 1) * previous);
        // Below the cap, each level needs at least 1 more than the last, even without growth. From
        // 60, a growth of 48% gives 88.8, rounded to 89.
        perLevel[level] = std::min(MaxPerLevel, Saturate<std::int64_t>(std::max(previous + 1, grown)));
    }
    return perLevel;
}

Column BuildTotal(const Column& perLevel) {
    Column total{};
    for (std::size_t level = 2; level < total.size(); ++level) {
        total[level] = SaturatingAdd(total[level - 1], perLevel[level - 1]);
    }
    return total;
}

std::int64_t XpToAdvanceFrom(int level) {
    return CurrentTable().PerLevel[RowOf(level)];
}

std::int64_t TotalXpFor(int level) {
    return CurrentTable().Total[RowOf(level)];
}

double KillsToAdvance(int level) {
    return static_cast<double>(XpToAdvanceFrom(level)) / Progression::ReferenceMonsterXp(level);
}

int LevelFor(std::int64_t totalXp) {
    if (totalXp < 0) throw ArgumentOutOfRangeError("totalXp");
    const Column& total = CurrentTable().Total;
    // Entries 0 and 1 are both 0, so a total of 0 finds index 2 and yields level 1. A total past
    // the last entry yields `MaxLevel`.
    return static_cast<int>(std::ranges::upper_bound(total, totalXp) - total.begin()) - 1;
}

}  // namespace ExperienceTable
}  // namespace Tessaril::Shared
