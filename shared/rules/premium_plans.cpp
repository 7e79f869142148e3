/*
 * Holds the plan table that the queries read, and swaps in a new one as a whole. Build turns a
 * list of records into a table whose id slots and ordered list share the same plan objects; Apply
 * installs it and raises the revision. The benefit getters go through Get, which falls back to
 * plan 0, so Build must fill slot 0 whatever it receives. Parse leads from text back to an id, and
 * the xp functions scale an amount by the plan's share.
 */
#include "shared/rules/premium_plans.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "base/numbers.h"
#include "shared/rules/record_texts.h"

namespace Tessaril::Shared::PremiumPlans {
namespace {

constexpr std::string_view FreeKey = "none";

constexpr std::pair<std::string_view, std::string_view> LongSpellings[] = {
    {"lua-crescente", "crescente"}, {"lua_crescente", "crescente"}, {"meia-lua", "meia"},
    {"meia_lua", "meia"},           {"lua-cheia", "cheia"},         {"lua_cheia", "cheia"},
};

// Built from the defaults on first use, which does not count as a revision.
Table& CurrentTable() {
    static Table table = Build(Defaults());
    return table;
}

std::uint64_t& TableRevision() {
    static std::uint64_t revision = 0;
    return revision;
}

const PlanRef& Slot(PremiumPlan p) {
    return CurrentTable().ById[static_cast<std::size_t>(p)];
}

// The pointer does not own the plan. The search dereferences the entries, so the list must hold no
// null.
const PlanBenefits* WithKey(const std::vector<PlanRef>& plans, std::string_view key) {
    const auto found = std::ranges::find(plans, key, &PlanBenefits::Key);
    return found != plans.end() ? found->get() : nullptr;
}

std::int64_t Scaled(std::int64_t xp, double factor) {
    // Zero and negative amounts pass through unscaled.
    return xp <= 0 ? xp : RoundToInt<std::int64_t>(factor * static_cast<double>(xp));
}

}  // namespace

// Plan 0 must stay first, since Build takes the front as its fallback. Fields left out keep the
// defaults of PlanBenefits, such as no badge colour and OnSale true.
std::vector<PlanBenefits> Defaults() {
    // clang-format off
    return {
        {.Id = 0, .Key = std::string(FreeKey), .DepotSlots = 20, .MaxCharacters = 2, .HotbarSlots = 4, .OnSale = false},
        {.Id = 1, .Key = "crescente", .Sort = 1, .BadgeColor = "#ccd9f2",
         .XpBonus = 0.05, .DeathPenaltyReduction = 0.25, .TravelDiscount = 0.25,
         .DepotSlots = 40, .MaxCharacters = 10, .ExtraBag = false, .HotbarSlots = 6,
         .LumosFromHunting = 1.0, .LumosOnActivate = 150, .LumosDailyCap = 60},
        {.Id = 2, .Key = "meia", .Sort = 2,
         .XpBonus = 0.10, .DeathPenaltyReduction = 0.50, .TravelDiscount = 0.50,
         .DepotSlots = 60, .MaxCharacters = 10, .ExtraBag = true, .HotbarSlots = 6,
         .LumosFromHunting = 1.5, .LumosOnActivate = 400, .LumosDailyCap = 90},
        {.Id = 3, .Key = "cheia", .Sort = 3,
         .XpBonus = 0.20, .DeathPenaltyReduction = 0.75, .TravelDiscount = 0.75,
         .DepotSlots = 80, .MaxCharacters = 10, .ExtraBag = true, .HotbarSlots = 6,
         .LumosFromHunting = 2.0, .LumosOnActivate = 900, .LumosDailyCap = 120},
    };
    // clang-format on
}

// Looks only in the built-in plans, whatever table is current, and needs the exact lower-case key.
std::optional<PlanBenefits> DefaultFor(std::string_view key) {
    for (const PlanBenefits& plan : Defaults()) {
        if (plan.Key == key) return plan;
    }
    return std::nullopt;
}

Table Build(const std::vector<PlanBenefits>& plans) {
    Table table;
    const auto store = [&table](PlanBenefits plan) {
        const auto id = static_cast<std::size_t>(plan.Id);
        // One object, two owners: the later sort moves pointers in the list and leaves the slots
        // untouched.
        table.ById[id] = table.Ordered.emplace_back(std::make_shared<const PlanBenefits>(std::move(plan)));
    };

    for (const PlanBenefits& received : plans) {
        PlanBenefits plan = received.Clamped();
        // Compared after clamping, so ids 255 and 300 collide and the later plan is dropped.
        const bool taken = table.ById[static_cast<std::size_t>(plan.Id)] || WithKey(table.Ordered, plan.Key) != nullptr;
        if (!taken && !plan.Key.empty()) store(std::move(plan));
    }
    if (!table.ById[0]) store(Defaults().front());

    // Equal Sort values fall back to the id, which is unique here, so the order does not depend on
    // arrival.
    std::ranges::sort(table.Ordered, {}, [](const PlanRef& plan) { return std::tie(plan->Sort, plan->Id); });
    return table;
}

void Apply(const std::vector<PlanBenefits>& plans) {
    if (plans.empty()) return;
    CurrentTable() = Build(plans);
    ++TableRevision();
}

std::uint64_t Revision() {
    return TableRevision();
}

void Reset() {
    // Goes through Apply, so the revision grows even when the defaults were already in place.
    Apply(Defaults());
}

std::vector<PlanBenefits> Current() {
    std::vector<PlanBenefits> plans;
    for (const PlanRef& plan : CurrentTable().Ordered) plans.push_back(*plan);
    return plans;
}

std::vector<PremiumPlan> All() {
    std::vector<PremiumPlan> ids;
    for (const PlanRef& plan : CurrentTable().Ordered) ids.push_back(static_cast<PremiumPlan>(plan->Id));
    return ids;
}

bool Exists(PremiumPlan p) {
    return Slot(p) != nullptr;
}

PlanRef Get(PremiumPlan p) {
    return Slot(Exists(p) ? p : PremiumPlan::None);
}

std::string Key(PremiumPlan p) {
    // Unlike Get, a missing id does not take its answer from plan 0, whose key a received table
    // may have changed.
    return Exists(p) ? Slot(p)->Key : std::string(FreeKey);
}

PremiumPlan Parse(std::string_view key) {
    std::string wanted = RecordTexts::CleanKey(key);
    // No short key is itself a long spelling, so at most one replacement happens: " Lua-Cheia " is
    // cleaned to "lua-cheia", then becomes "cheia".
    for (const auto& [spelling, shortKey] : LongSpellings) {
        if (wanted == spelling) wanted = shortKey;
    }
    const PlanBenefits* plan = WithKey(CurrentTable().Ordered, wanted);
    return plan != nullptr ? static_cast<PremiumPlan>(plan->Id) : PremiumPlan::None;
}

double XpBonus(PremiumPlan p) {
    // The temporary PlanRef holds the plan until the value has been copied out.
    return Get(p)->XpBonus;
}

double DeathPenaltyReduction(PremiumPlan p) {
    return Get(p)->DeathPenaltyReduction;
}

double TravelDiscount(PremiumPlan p) {
    return Get(p)->TravelDiscount;
}

int MaxCharacters(PremiumPlan p) {
    return Get(p)->MaxCharacters;
}

int DepotSlots(PremiumPlan p) {
    return Get(p)->DepotSlots;
}

int HotbarSlots(PremiumPlan p) {
    return Get(p)->HotbarSlots;
}

bool ExtraBag(PremiumPlan p) {
    return Get(p)->ExtraBag;
}

double LumosFromHunting(PremiumPlan p) {
    return Get(p)->LumosFromHunting;
}

std::int64_t WithXpBonus(std::int64_t xp, PremiumPlan p) {
    // A bonus of 0.20 makes 1000 into 1200.
    return Scaled(xp, XpBonus(p) + 1);
}

std::int64_t DeathLoss(std::int64_t normalLoss, PremiumPlan p) {
    // The reduction is at most 1, so the factor never goes below 0: with 0.75, a loss of 1000
    // becomes 250.
    return Scaled(normalLoss, 1 - DeathPenaltyReduction(p));
}

}  // namespace Tessaril::Shared::PremiumPlans
