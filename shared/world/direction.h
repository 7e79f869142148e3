#pragma once

#include <array>
#include <cstdint>

namespace Tessaril::Shared {

enum class Direction : std::uint8_t { North, East, South, West, NorthEast, SouthEast, SouthWest, NorthWest };

/// Searches visit the directions in this order, and ties go to the earlier one.
inline constexpr std::array AllDirections{Direction::North,     Direction::East,      Direction::South,
                                          Direction::West,      Direction::NorthEast, Direction::SouthEast,
                                          Direction::SouthWest, Direction::NorthWest};

/// One step in tiles; Y grows southwards.
struct TileOffset {
    int Dx = 0;
    int Dy = 0;

    friend constexpr bool operator==(TileOffset, TileOffset) = default;
};

constexpr bool IsValid(Direction d) {
    return d <= Direction::NorthWest;
}

/// Also true for every invalid value.
constexpr bool IsDiagonal(Direction d) {
    return d > Direction::West;
}

/// Raises an argument-out-of-range error for an invalid direction.
TileOffset Offset(Direction d);

}  // namespace Tessaril::Shared
