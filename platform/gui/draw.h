#pragma once

#include <string_view>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/graphics/texture.h"
#include "platform/gui/style.h"

// Everything here draws in the repaint pass only, multiplied by the current tint. A rectangle that is negative or not a
// number draws nothing, and the first such is logged. Text is UTF-8, never markup.
namespace Tessaril::Platform::Gui {

void Fill(Rect rect, Color color);

/// Stretches the texture over `rect`.
void DrawTexture(Rect rect, const Texture& texture, Color tint = Colors::White);
/// Stretches a part of the texture, given in 0..1 from its bottom left corner, over `rect`.
void DrawTexturePart(Rect rect, const Texture& texture, Rect uv, Color tint = Colors::White);
/// The whole texture, centred and as large as fits with its aspect kept.
void DrawTextureFit(Rect rect, const Texture& texture, Color tint = Colors::White);
/// Covers `rect` with the aspect kept, cutting off the overflow.
void DrawTextureCover(Rect rect, const Texture& texture, Color tint = Colors::White);
/// 9-sliced: `border` texels on each side are drawn one unit each, and the rest stretches.
void DrawSliced(Rect rect, const Texture& texture, float border, Color tint = Colors::White);

/// Draws the style's normal background, if it has one, and the text.
void Label(Rect rect, std::string_view text, const Style& style);
/// The same in another colour than the style's.
void Label(Rect rect, std::string_view text, const Style& style, Color color);
/// Text ringed by one unit of near-black in all eight directions.
void OutlinedLabel(Rect rect, std::string_view text, const Style& style, Color color);

// Measuring works outside a pass too, includes the style's padding and does not depend on the transform.

/// The size of the text without wrapping.
Vec2 Measure(std::string_view text, const Style& style);
float MeasureWidth(std::string_view text, const Style& style);
/// The height that the text needs in a rectangle `width` wide.
float MeasureHeight(std::string_view text, const Style& style, float width);

/// Whether a font of this asset name (such as "Fonts/MapTitle") ships with the app.
bool HasFont(std::string_view name);

}  // namespace Tessaril::Platform::Gui
