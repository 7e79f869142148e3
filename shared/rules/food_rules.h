#pragma once

#include <cstdint>
#include <string_view>

namespace Tessaril::Shared {

enum class EatResult : std::uint8_t { Ok, Full, Weaker, NotFood };

/// Times are milliseconds on one clock of the caller's choice; `untilMs` is when the current buff ends.
namespace FoodRules {

inline constexpr std::int64_t MaxDurationMs = 1200000;
inline constexpr std::string_view RegenStat = "regen";
inline constexpr std::string_view DurationStat = "duration";

/// The answer to eating, and the buff as it is afterwards.
struct Meal {
    EatResult Result = EatResult::Ok;
    int Bonus = 0;
    std::int64_t UntilMs = 0;

    friend bool operator==(const Meal&, const Meal&) = default;
};

bool IsActive(std::int64_t untilMs, std::int64_t nowMs);
int ActiveBonus(int bonusPercent, std::int64_t untilMs, std::int64_t nowMs);

/// Stronger food replaces the buff, equal food extends it up to the limit, and weaker food is refused.
Meal Eat(int bonus, std::int64_t untilMs, int foodBonus, std::int64_t foodDurationMs, std::int64_t nowMs);

/// How long until the same food fits under the limit.
std::int64_t WaitMs(std::int64_t untilMs, std::int64_t foodDurationMs, std::int64_t nowMs);

/// `baseAmount` raised by the bonus, truncated.
int Boost(int baseAmount, int bonusPercent);

}  // namespace FoodRules
}  // namespace Tessaril::Shared
