/*
 * Draws fills, pictures and labels through a painter that exists in the repaint pass alone, which
 * makes the calls do nothing in other passes. Fill and the whole, fitted and covering textures all
 * end in DrawTexturePart; sliced textures and labels get a painter themselves. Measuring goes
 * straight to the context's text cache and needs no canvas.
 */
#include "platform/gui/draw.h"

#include <algorithm>
#include <optional>

#include "platform/gui/context.h"
#include "platform/gui/painter.h"

namespace Tessaril::Platform::Gui {
namespace {

constexpr Rect WholeTexture{0, 0, 1, 1};

/// A painter in the repaint pass, none in any other.
std::optional<Painter> Repainting() {
    Context& context = Context::Current();
    if (context.Canvas == nullptr) return std::nullopt;
    return Painter(context);
}

/// How many times the texture fits across and down `rect`.
Vec2 Stretch(Rect rect, const Texture& texture) {
    return {rect.Width / static_cast<float>(texture.Width()), rect.Height / static_cast<float>(texture.Height())};
}

/// The middle of `rect`, with these fractions of its sides.
Rect Middle(Rect rect, float across, float down) {
    return Rect::Around(rect.Center(), rect.Width * across, rect.Height * down);
}

bool HasArea(Rect rect, const Texture& texture) {
    // Zero sides would lead to 0 / 0 in the scaling. Negative and NaN sides pass on purpose to the
    // painter, which decides whether it accepts a rectangle.
    return texture && rect.Width != 0 && rect.Height != 0;
}

}  // namespace

void Fill(Rect rect, Color color) {
    DrawTexture(rect, Texture::White(), color);
}

void DrawTexture(Rect rect, const Texture& texture, Color tint) {
    DrawTexturePart(rect, texture, WholeTexture, tint);
}

void DrawTexturePart(Rect rect, const Texture& texture, Rect uv, Color tint) {
    if (auto painter = Repainting()) painter->Picture(rect, texture, uv, tint);
}

void DrawTextureFit(Rect rect, const Texture& texture, Color tint) {
    if (!HasArea(rect, texture)) return;
    const Vec2 stretch = Stretch(rect, texture);
    const float scale = std::min(stretch.X, stretch.Y);
    // A square texture of 100 in a rectangle of 200 by 100 stretches by 2 and 1; the smaller wins,
    // so half the width and the full height are used.
    DrawTexture(Middle(rect, scale / stretch.X, scale / stretch.Y), texture, tint);
}

void DrawTextureCover(Rect rect, const Texture& texture, Color tint) {
    if (!HasArea(rect, texture)) return;
    const Vec2 stretch = Stretch(rect, texture);
    const float scale = std::max(stretch.X, stretch.Y);
    // Here the larger stretch wins and the texture is cropped instead of the rectangle: in the
    // same example the full width and the middle half of the height, from 0.25 to 0.75, are shown.
    DrawTexturePart(rect, texture, Middle(WholeTexture, stretch.X / scale, stretch.Y / scale), tint);
}

void DrawSliced(Rect rect, const Texture& texture, float border, Color tint) {
    // A negative border counts as 0.
    if (auto painter = Repainting()) painter->Sliced(rect, texture, Insets::All(std::max(0.0f, border)), tint);
}

void Label(Rect rect, std::string_view text, const Style& style) {
    Label(rect, text, style, style.TextColor());
}

void Label(Rect rect, std::string_view text, const Style& style, Color color) {
    if (auto painter = Repainting()) {
        // Labels take no input, so they use the normal state even under the pointer.
        painter->Background(rect, style, style.Normal);
        painter->Text(rect, text, style, color);
    }
}

void OutlinedLabel(Rect rect, std::string_view text, const Style& style, Color color) {
    if (auto painter = Repainting()) painter->Text(rect, text, style, color, /*outlined=*/true);
}

Vec2 Measure(std::string_view text, const Style& style) {
    return Context::Current().Texts.Measure(text, style, NoWrap);
}

float MeasureWidth(std::string_view text, const Style& style) {
    return Measure(text, style).X;
}

float MeasureHeight(std::string_view text, const Style& style, float width) {
    // Wraps at `width`, so the result can be higher than that of Measure, which never wraps.
    return Context::Current().Texts.Measure(text, style, width).Y;
}

bool HasFont(std::string_view name) {
    return Context::Current().Texts.Fonts().Has(name);
}

}  // namespace Tessaril::Platform::Gui
