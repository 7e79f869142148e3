#pragma once

#include <cstdint>
#include <cstdlib>

#include "shared/world/position.h"

/// The rectangle of tiles around a creature about which the server keeps it informed.
namespace Tessaril::Shared::ViewRange {

inline constexpr int HalfWidth = 10;
inline constexpr int HalfHeight = 7;

inline bool CanSee(Position viewer, Position target) {
    return viewer.Z == target.Z && std::abs(std::int64_t{target.X} - viewer.X) <= HalfWidth &&
           std::abs(std::int64_t{target.Y} - viewer.Y) <= HalfHeight;
}

}  // namespace Tessaril::Shared::ViewRange
