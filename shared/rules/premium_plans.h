#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/rules/plan_benefits.h"

/// The process-wide plan table: the built-in plans until the server sends its own.
namespace Tessaril::Shared::PremiumPlans {

/// A plan of some table. It keeps its values when the table is replaced.
using PlanRef = std::shared_ptr<const PlanBenefits>;

struct Table {
    std::array<PlanRef, 256> ById;  ///< Slot 0 is never empty.
    std::vector<PlanRef> Ordered;   ///< In display order.
};

std::vector<PlanBenefits> Defaults();
std::optional<PlanBenefits> DefaultFor(std::string_view key);

/// Cleans the plans and drops those without a key. The first plan of an id or of a key wins.
Table Build(const std::vector<PlanBenefits>& plans);

/// Replaces the table, unless `plans` is empty.
void Apply(const std::vector<PlanBenefits>& plans);
void Reset();

/// Grows with each replacement of the table, for what is made from it and kept.
std::uint64_t Revision();

/// Copies of the plans, in display order.
std::vector<PlanBenefits> Current();
/// The ids, in display order.
std::vector<PremiumPlan> All();

bool Exists(PremiumPlan p);
/// Never null: an id without a plan reads as plan 0.
PlanRef Get(PremiumPlan p);
/// "none" for an id without a plan.
std::string Key(PremiumPlan p);
/// The plan of a key or of one of its long spellings, in any case; `None` when there is no such plan.
PremiumPlan Parse(std::string_view key);

double XpBonus(PremiumPlan p);
double DeathPenaltyReduction(PremiumPlan p);
double TravelDiscount(PremiumPlan p);
int MaxCharacters(PremiumPlan p);
int DepotSlots(PremiumPlan p);
int HotbarSlots(PremiumPlan p);
bool ExtraBag(PremiumPlan p);
double LumosFromHunting(PremiumPlan p);

std::int64_t WithXpBonus(std::int64_t xp, PremiumPlan p);
std::int64_t DeathLoss(std::int64_t normalLoss, PremiumPlan p);

}  // namespace Tessaril::Shared::PremiumPlans
