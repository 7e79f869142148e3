#pragma once

#include <cstdint>

#include "base/numbers.h"

/// What is drawn over what in the world; higher is on top. Between ground and roofs, each tile row is drawn over the
/// rows north of it.
namespace Tessaril::Client::SortingOrder {

inline constexpr int FloorBelow = -110;
inline constexpr int Ground = -100;
inline constexpr int AnimatedGround = -99;

constexpr int InRow(int row, int offset) {
    return Saturate<int>(2 * std::int64_t{row} + offset);
}

/// Corpses and auras.
constexpr int UnderBody(int row) {
    return InRow(row, 9);
}

constexpr int Body(int row) {
    return InRow(row, 10);
}

/// Facing markers, and the parts of a mount that cover its rider.
constexpr int OverBody(int row) {
    return InRow(row, 11);
}

/// A tall map piece covers the creatures of its own row and of the next.
constexpr int Overhead(int row) {
    return InRow(row, 13);
}

constexpr int Glow(int row) {
    return InRow(row, 14);
}

inline constexpr int FloorsAbove = 30000;
/// Effects, projectiles and loot stars.
inline constexpr int Effects = 30000;
inline constexpr int AnimatedAbove = 30001;
inline constexpr int Air = 30002;

}  // namespace Tessaril::Client::SortingOrder
