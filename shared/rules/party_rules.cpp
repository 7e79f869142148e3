/*
 * Decides who may share party experience and how large the bonus is.
 */
#include "shared/rules/party_rules.h"

#include <algorithm>

#include "base/numbers.h"

namespace Tessaril::Shared::PartyRules {

bool LevelsCompatible(int lowest, int highest) {
    return lowest >= LowestAllowed(highest);
}

int LowestAllowed(int highest) {
    // A highest level of 50 gives 33.3, so 34.
    return CeilToInt(highest * 2.0 / 3);
}

double SharedBonus(int receivingMembers) {
    return std::min(0.2, std::max(0.0, receivingMembers - 1.0) * 0.05);
}

}  // namespace Tessaril::Shared::PartyRules
