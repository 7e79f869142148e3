#pragma once

#include <cstdint>
#include <string_view>

#include "client/kit/skin_icons.h"     // IWYU pragma: export
#include "client/kit/skin_styles.h"    // IWYU pragma: export
#include "client/kit/skin_text.h"      // IWYU pragma: export
#include "client/kit/skin_textures.h"  // IWYU pragma: export
#include "platform/graphics/sprite.h"

namespace Tessaril::Shared {
enum class Skull : std::uint8_t;
}

/// The look of the whole interface: palette, textures, icons, styles and the widgets made of them.
namespace Tessaril::Client::UiSkin {

/// 9-sliced: the corners keep their size.
inline void Draw9(Rect rect, const Texture& texture, int border, Color tint = Colors::White) {
    Gui::DrawSliced(rect, texture, border, tint);
}

/// The background of every window and dialogue.
void DrawWoodPanel(Rect rect);
inline void DrawPanel(Rect rect) {
    DrawWoodPanel(rect);
}

/// A framed bar, filled over `fraction` of its width.
void Bar(Rect rect, float fraction, Color color);
void Bar(Rect rect, float fraction, Color color, std::string_view text, const Gui::Style& textStyle);

/// A square button with an icon above its caption.
bool IconButton(Rect rect, const Texture& icon, std::string_view caption, const Gui::Style& buttonStyle,
                const Gui::Style& captionStyle, bool highlighted = false);

/// As large as fits, centred, standing on the rectangle's bottom edge. A null sprite draws nothing.
void DrawSprite(Rect rect, const Sprite& sprite, Color tint = Colors::White);

Color SkullColor(Skull skull);

}  // namespace Tessaril::Client::UiSkin
