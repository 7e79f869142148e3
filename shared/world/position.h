#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "shared/world/direction.h"

namespace Tessaril::Shared {

/// A tile: X grows eastwards, Y southwards, and Z is the floor.
struct Position {
    int X = 0;
    int Y = 0;
    int Z = 0;

    constexpr Position() = default;
    constexpr Position(int x, int y, int z = 0) : X(x), Y(y), Z(z) {}

    /// The neighbouring tile on the same floor. Raises for an invalid direction.
    Position Step(Direction direction) const;

    /// The Chebyshev distance, or the largest `int` between floors.
    constexpr int DistanceTo(Position other) const {
        constexpr std::int64_t Farthest = std::numeric_limits<int>::max();
        if (Z != other.Z) return Farthest;
        const std::int64_t dx = std::int64_t{X} - other.X;
        const std::int64_t dy = std::int64_t{Y} - other.Y;
        return static_cast<int>(std::min(std::max({dx, -dx, dy, -dy}), Farthest));
    }

    constexpr int GetHashCode() const {
        return static_cast<int>((static_cast<std::uint32_t>(X) * 73856093U) ^
                                (static_cast<std::uint32_t>(Y) * 19349663U) ^
                                (static_cast<std::uint32_t>(Z) * 83492791U));
    }

    /// "(3, 7, 0)".
    std::string ToString() const;

    friend constexpr bool operator==(Position, Position) = default;
};

}  // namespace Tessaril::Shared

template <>
struct std::hash<Tessaril::Shared::Position> {
    std::size_t operator()(Tessaril::Shared::Position p) const noexcept {
        return static_cast<std::uint32_t>(p.GetHashCode());
    }
};
