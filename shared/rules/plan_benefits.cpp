/*
 * Brings a plan record into legal ranges and checks its key and colour. Clamped corrects a copy
 * field by field and leaves the original alone. It tidies the key without testing it against
 * ValidKey, so a caller that needs a well-formed key asks separately. The bounded id fits the 256
 * slots that the plan table indexes with it.
 */
#include "shared/rules/plan_benefits.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "shared/rules/record_texts.h"

namespace Tessaril::Shared {
namespace {

constexpr std::size_t KeyMaxLength = 24;
constexpr int DescriptionMaxLength = 600;

}  // namespace

const std::string& PlanBenefits::NameFor(std::string_view language) const {
    return RecordTexts::NameFor(*this, language);
}

PlanBenefits PlanBenefits::Clamped() const {
    PlanBenefits plan = *this;
    plan.Id = std::clamp(Id, 0, 255);
    plan.Key = RecordTexts::CleanKey(Key);
    // A colour that fails the test becomes no badge; " #CCD9F2 " is kept as "#ccd9f2".
    plan.BadgeColor = IsColor(BadgeColor) ? RecordTexts::CleanKey(BadgeColor) : "";
    plan.XpBonus = Clamp(XpBonus, 0, 1);
    plan.DeathPenaltyReduction = Clamp(DeathPenaltyReduction, 0, 1);
    plan.TravelDiscount = Clamp(TravelDiscount, 0, 1);
    plan.DepotSlots = std::clamp(DepotSlots, 1, PremiumPlans::DepotSlotsCap);
    plan.MaxCharacters = std::clamp(MaxCharacters, 1, PremiumPlans::MaxCharactersCap);
    plan.HotbarSlots = std::clamp(HotbarSlots, 4, 6);
    plan.LumosFromHunting = Clamp(LumosFromHunting, 0, 10);
    plan.LumosOnActivate = std::clamp(LumosOnActivate, 0, 1'000'000);
    plan.LumosDailyCap = std::clamp(LumosDailyCap, 0, 100'000);
    // Tested on the clamped id, so a received id of -5 counts as the free plan too.
    if (plan.IsFree()) {
        plan.OnSale = false;
        plan.Archived = false;
    }
    for (std::string* name : {&plan.NamePt, &plan.NameEn, &plan.NameEs}) {
        *name = Text(*name, RecordTexts::NameMaxLength);
    }
    for (std::string* description : {&plan.DescriptionPt, &plan.DescriptionEn, &plan.DescriptionEs}) {
        *description = Text(*description, DescriptionMaxLength);
    }
    return plan;
}

bool PlanBenefits::ValidKey(std::string_view key) {
    return RecordTexts::IsKey(key, KeyMaxLength);
}

bool PlanBenefits::IsColor(std::string_view s) {
    const std::string_view color = Base::Text::Trim(s);
    // The size test comes first, so front is not reached on an empty view.
    return color.size() == 7 && color.front() == '#' &&
           color.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

double PlanBenefits::Clamp(double v, double min, double max) {
    return Base::Clamp(v, min, max);
}

std::string PlanBenefits::Text(std::string_view s, int max) {
    // Trimming first keeps leading spaces from using up the limit.
    return std::string(Base::Text::Left(Base::Text::Trim(s), max));
}

}  // namespace Tessaril::Shared
