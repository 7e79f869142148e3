#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/gui/style.h"

/// The small pieces that the minimap and the world map are drawn with.
namespace Tessaril::Client::MinimapArt {

void Dot(Vec2 center, float size, Color color);
void Diamond(Vec2 center, float size, Color color, bool glow = false);
void Compass(Rect rect);
/// Around `rect`, which it covers.
void Border(Rect rect);
bool ZoomButton(Rect rect, std::string_view label, bool enabled);

/// An outlined line that shrinks from `size` down to `minSize` to fit the rectangle's width, and is cut short with "…"
/// when that is not enough; its first character always stays.
void FitLabel(Rect rect, std::string_view text, Gui::Style style, int size, int minSize, Color color);

/// An area's name in spaced capitals, underlined.
void MapTitle(Vec2 center, std::string_view text, float size);

/// Sets `spaced` to `text` in capitals with room between them, more of it for the `medieval` face.
void SpaceLetters(std::string& spaced, std::string_view text, bool medieval);

}  // namespace Tessaril::Client::MinimapArt
