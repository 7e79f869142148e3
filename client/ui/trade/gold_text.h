#pragma once

#include <cstdint>

#include "base/color.h"
#include "base/geometry.h"
#include "base/text_fill.h"

// The sums of gold that the shop and the travel window show.
namespace Tessaril::Client {

/// What the player carries, in the window's top right corner.
void DrawPurse(Rect window, std::int64_t gold, Text::Buffer& buffer);

/// At the right of `rect`.
void DrawPrice(Rect rect, std::int64_t price, Color color, Text::Buffer& buffer);

}  // namespace Tessaril::Client
