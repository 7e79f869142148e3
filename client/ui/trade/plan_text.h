#pragma once

#include <string>
#include <string_view>

#include "shared/protocol/plan_messages.h"
#include "shared/rules/plan_benefits.h"

/// The wording of premium plans and their gifts, in the current language.
namespace Tessaril::Client::PlanText {

/// An id without a plan gets the name of plan 0. Valid until the server sends its plans again.
std::string_view Name(PremiumPlan plan);

/// "500 gold · 3× Bread", written into `buffer`.
std::string_view Rewards(std::string& buffer, const GiftView& gift);

}  // namespace Tessaril::Client::PlanText
