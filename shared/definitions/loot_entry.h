#pragma once

#include <string>

namespace Tessaril::Shared {

/// One possible drop of a monster, or one item of a quest reward.
struct LootEntry {
    std::string Item;
    int MinQty = 1;
    int MaxQty = 1;
    double Chance = 0;
};

}  // namespace Tessaril::Shared
