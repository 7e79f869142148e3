/*
 * Draws the composite widgets of the interface from the skin's textures and text helpers. Within
 * each widget the order of the calls is the stacking order, so later parts cover earlier ones.
 */
#include "client/kit/ui_skin.h"

#include "client/kit/hud.h"
#include "client/kit/sound.h"
#include "shared/protocol/pvp_messages.h"

namespace Tessaril::Client::UiSkin {

void DrawWoodPanel(Rect rect) {
    Hud::Panel(rect);
}

void Bar(Rect rect, float fraction, Color color) {
    Gui::Fill(rect, {0.08f, 0.08f, 0.1f, 0.85f});
    // For a bar 106 wide and a fraction of 0.25, the space inside the frame is 100 and the fill
    // 25. Fractions outside 0 to 1 are clamped, so the fill never leaves the frame.
    Rect fill = rect.Inset(3);
    fill.Width *= Clamp01(fraction);
    if (!fill.Empty()) Gui::DrawTexture(fill, Gradient(), color);
    Draw9(rect, BarFrame(), 3);
}

void Bar(Rect rect, float fraction, Color color, std::string_view text, const Gui::Style& textStyle) {
    Bar(rect, fraction, color);
    OutlinedLabel(rect, text, textStyle, TextLight);
}

bool IconButton(Rect rect, const Texture& icon, std::string_view caption, const Gui::Style& buttonStyle,
                const Gui::Style& captionStyle, bool highlighted) {
    const bool pressed = Sound::Button(rect, "", buttonStyle);
    if (highlighted) Gui::Fill(rect.Inset(6), {1, 0.35f, 0.3f, 0.35f});

    // In a button of 80 by 100, the icon is 40 square from 12 to 52, and the caption runs from 64
    // to 94.
    const float side = 0.5f * std::min(rect.Width, rect.Height);
    Gui::DrawTexture({rect.Center().X - side / 2, rect.Y + 0.12f * rect.Height, side, side}, icon);
    OutlinedLabel({rect.X, rect.Y + 0.64f * rect.Height, rect.Width, 0.3f * rect.Height}, caption, captionStyle,
                  TextLight);
    return pressed;
}

void DrawSprite(Rect rect, const Sprite& sprite, Color tint) {
    // An empty area must stop here, as its sides are divisors below.
    if (!sprite || sprite.Area.Empty()) return;
    const Vec2 size = sprite.Area.Size() * std::min(rect.Width / sprite.Area.Width, rect.Height / sprite.Area.Height);
    Gui::DrawTexturePart({rect.Center().X - size.X / 2, rect.Bottom() - size.Y, size.X, size.Y}, sprite.Source,
                         sprite.Uv(), tint);
}

Color SkullColor(Skull skull) {
    return skull == Skull::Murderer ? Color(1, 0.25f, 0.2f) : Color(1, 0.85f, 0.2f);
}

}  // namespace Tessaril::Client::UiSkin
