#pragma once

namespace Tessaril::Shared {

/// Both ends are included.
struct DamageRange {
    int Min = 0;
    int Max = 0;

    friend constexpr bool operator==(DamageRange, DamageRange) = default;
};

}  // namespace Tessaril::Shared
