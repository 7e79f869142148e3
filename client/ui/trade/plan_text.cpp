/*
 * Looks up a plan's display name through its key, and joins a gift's rewards into one line of
 * text.
 */
#include "client/ui/trade/plan_text.h"

#include "base/text_fill.h"
#include "client/content/item_catalog.h"
#include "client/content/l10n.h"
#include "shared/rules/premium_plans.h"

namespace Tessaril::Client::PlanText {

std::string_view Name(PremiumPlan plan) {
    const PremiumPlans::PlanRef benefits = PremiumPlans::Get(plan);
    static Text::Buffer key;
    return L10n::NameOf(*benefits, key.Concat("ui.premium.plan.", benefits->Key), benefits->Key);
}

std::string_view Rewards(std::string& buffer, const GiftView& gift) {
    buffer.clear();
    for (const GiftReward& reward : gift.Rewards) {
        // The separator precedes each reward but the first, so a gift without rewards gives an
        // empty text. The view returned points into `buffer` and is lost when that is refilled.
        if (!buffer.empty()) buffer += " · ";
        if (reward.Kind == "gold") {
            Text::AppendFilled(buffer, L10n::T("ui.gift.gold"), {reward.Quantity});
        } else {
            Text::AppendAll(buffer, {reward.Quantity, "× ", ItemCatalog::Name(reward.Ref)});
        }
    }
    return buffer;
}

}  // namespace Tessaril::Client::PlanText
