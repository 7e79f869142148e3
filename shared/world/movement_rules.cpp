#include "shared/world/movement_rules.h"

#include <algorithm>
#include <cmath>

#include "base/errors.h"
#include "base/numbers.h"

namespace Tessaril::Shared::MovementRules {

double LevelSpeedBonus(int level) {
    return std::min(0.1, std::max(0.0, level - 1.0) * 0.002);
}

int StepDurationMs(double tilesPerSecond, bool diagonal) {
    if (std::isnan(tilesPerSecond) || tilesPerSecond <= 0) throw ArgumentOutOfRangeError("tilesPerSecond");
    const double ms = 1000 / tilesPerSecond;
    return RoundToInt(diagonal ? ms * DiagonalFactor : ms);
}

const std::vector<std::string>& Mounts() {
    return Catalog::MountIds();
}

std::string MountOrDefault(std::string_view requested) {
    // The server can archive a built-in mount but never remove it, so the default is always in the catalogue.
    return std::string(Catalog::Mount(requested) ? requested : DefaultMount);
}

bool MountAllowed(std::string_view mountId, PremiumPlan plan, const OwnedKeys& owned) {
    const auto mount = Catalog::Mount(mountId);
    return mount && Catalog::Allowed(*mount, plan, owned);
}

}  // namespace Tessaril::Shared::MovementRules
