/*
 * Works out how a meal changes a timed percentage bonus. State and clock come from the caller, and
 * Eat returns the new state without storing it.
 */
#include "shared/rules/food_rules.h"

#include <algorithm>

#include "base/numbers.h"

namespace Tessaril::Shared::FoodRules {

bool IsActive(std::int64_t untilMs, std::int64_t nowMs) {
    return nowMs < untilMs;
}

int ActiveBonus(int bonusPercent, std::int64_t untilMs, std::int64_t nowMs) {
    return IsActive(untilMs, nowMs) ? std::max(0, bonusPercent) : 0;
}

Meal Eat(int bonus, std::int64_t untilMs, int foodBonus, std::int64_t foodDurationMs, std::int64_t nowMs) {
    if (foodBonus <= 0 || foodDurationMs <= 0) return {EatResult::NotFood, bonus, untilMs};

    const std::int64_t duration = std::min(foodDurationMs, MaxDurationMs);
    // A stronger or first meal starts from now and drops any time left.
    if (foodBonus > bonus || !IsActive(untilMs, nowMs))
        return {EatResult::Ok, foodBonus, SaturatingAdd(nowMs, duration)};
    if (foodBonus < bonus) return {EatResult::Weaker, bonus, untilMs};
    // Only an equal, still active bonus gets here, and it is extended only if the total stays
    // within the cap.
    if (WaitMs(untilMs, foodDurationMs, nowMs) > 0) return {EatResult::Full, bonus, untilMs};
    return {EatResult::Ok, bonus, SaturatingAdd(untilMs, duration)};
}

std::int64_t WaitMs(std::int64_t untilMs, std::int64_t foodDurationMs, std::int64_t nowMs) {
    const std::int64_t remaining = std::max<std::int64_t>(0, SaturatingSubtract(untilMs, nowMs));
    const std::int64_t total = SaturatingAdd(remaining, std::min(foodDurationMs, MaxDurationMs));
    // With a cap of 60, 50 remaining and a food of 20, the total is 70 and the wait 10.
    return std::max(total, MaxDurationMs) - MaxDurationMs;
}

int Boost(int baseAmount, int bonusPercent) {
    if (bonusPercent <= 0) return baseAmount;
    // Multiplying first keeps the fraction until the end: 15 percent on 30 gives 3450 / 100, cut
    // to 34.
    return Saturate<int>((std::int64_t{bonusPercent} + 100) * baseAmount / 100);
}

}  // namespace Tessaril::Shared::FoodRules
