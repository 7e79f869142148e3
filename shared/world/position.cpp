/*
 * Computes a tile's neighbour and its text; the saturating sums keep a step at the edge of `int`
 * from overflowing.
 */
#include "shared/world/position.h"

#include "base/numbers.h"
#include "base/text_fill.h"

namespace Tessaril::Shared {

Position Position::Step(Direction direction) const {
    const auto [dx, dy] = Offset(direction);
    return {SaturatingAdd(X, dx), SaturatingAdd(Y, dy), Z};
}

std::string Position::ToString() const {
    return Text::Fill("({0}, {1}, {2})", X, Y, Z);
}

}  // namespace Tessaril::Shared
