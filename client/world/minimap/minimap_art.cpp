/*
 * Draws the small ornaments and the fitted or spaced lettering of both maps, out of tinted
 * textures and filled rectangles. Pieces are layered from back to front, so the order of the calls
 * within a function is what makes rims, glows and outlines show. Text that is costly to prepare
 * lives in run state: `FitLabel` keeps its last fitted line, and `MapTitle` keeps its style and a
 * reused string that `SpaceLetters` refills.
 */
#include "client/world/minimap/minimap_art.h"

#include "base/text.h"
#include "base/unicode.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"
#include "client/world/minimap/minimap_textures.h"
#include "platform/app/run_state.h"
#include "platform/gui/event.h"

namespace Tessaril::Client::MinimapArt {
namespace {

using Gui::Anchor;

constexpr Color TitleInk{0.16f, 0.09f, 0.04f, 0.95f};
constexpr Color TitleGold{0.98f, 0.86f, 0.55f};

struct Lettering {
    static constexpr std::string_view Font = "Fonts/MapTitle";

    // Members are initialized in the order of declaration, and the style below reads this one, so
    // it has to stay first. The style's size of 0 is replaced on each call of `MapTitle`.
    bool Medieval = Gui::HasFont(Font);
    Gui::Style Style =
        UiSkin::Label(0, TitleGold, Anchor::MiddleCenter, !Medieval).WithWrap(false).WithFont(Medieval ? Font : "");
    std::string Spaced;
};

/// The last line fitted, kept so that a steady frame neither measures it again nor allocates.
struct FittedLine {
    // The inputs of the last fit, down to `MinSize`; a difference in one of them calls for a new
    // fit. The text is copied but the font's name is only viewed, so that name must outlive this
    // line.
    std::string Source;
    std::string_view Font;
    bool Bold = false;
    // No real rectangle has this width, so a fresh line matches nothing, not even an empty text.
    float Width = -1;
    int Size = 0;
    int MinSize = 0;

    // The result: what to draw, and at which size.
    std::string Text;
    int FontSize = 0;

    bool IsOf(std::string_view text, const Gui::Style& style, float width, int minSize) const {
        return text == Source && style.Font == Font && style.Bold == Bold && width == Width && style.FontSize == Size &&
               minSize == MinSize;
    }
};

/// Shrinks by a point at a time down to `minSize`, then drops the last character while more than one is left and the
/// line with "…" is still too wide.
void Fit(FittedLine& line, std::string_view text, Gui::Style style, float width, int minSize) {
    line.Source.assign(text);
    line.Font = style.Font;
    line.Bold = style.Bold;
    line.Width = width;
    line.Size = style.FontSize;
    line.MinSize = minSize;

    // Holds `style` by reference, so each step down in size changes what the next call measures.
    const auto tooWide = [&](std::string_view candidate) { return Gui::MeasureWidth(candidate, style) > width; };
    while (style.FontSize > minSize && tooWide(text)) --style.FontSize;
    line.FontSize = style.FontSize;
    line.Text.assign(text);
    if (!tooWide(text)) return;

    // The view it returns points into `line.Text` and lasts until the next call.
    const auto withEllipsis = [&line](std::string_view kept) {
        line.Text.assign(kept).append("…");
        return std::string_view(line.Text);
    };
    std::size_t end = text.size();
    // The first try is the whole text with "…". The loop stops at one character even if that is
    // still too wide.
    while (Unicode::Previous(text, end) > 0 && tooWide(withEllipsis(text.substr(0, end)))) {
        end = Unicode::Previous(text, end);
    }
    // Trimmed so that a cut right after a space gives "Old…" and not "Old …".
    withEllipsis(Text::TrimEnd(text.substr(0, end)));
}

void Underline(Vec2 topCenter, float width, float size) {
    const Rect bar(topCenter.X - width / 2, topCenter.Y, width, 2);
    // One unit larger on each side than the gold bar, which leaves a dark outline.
    Gui::Fill(bar.Inset(-1), TitleInk);
    Gui::Fill(bar, {0.9f, 0.75f, 0.4f});
    Diamond(bar.Center(), std::max(7.0f, size * 0.35f), TitleGold);
}

}  // namespace

void Dot(Vec2 center, float size, Color color) {
    Gui::DrawTexture(Rect::Around(center, size, size), UiSkin::Circle(), color);
}

// From back to front: the glow at twice the size, a black rim 1.5 units wide, the body, and a
// highlight on the top left quarter.
void Diamond(Vec2 center, float size, Color color, bool glow) {
    const Textures& textures = Generated();
    const Rect gem = Rect::Around(center, size, size);
    if (glow) Dot(center, 2 * size, color.WithAlpha(0.35f));
    Gui::DrawTexture(gem.Inset(-1.5f), textures.Diamond, Colors::Black.WithAlpha(0.8f));
    Gui::DrawTexture(gem, textures.Diamond, color);
    Gui::DrawTexture({gem.X, gem.Y, size / 2, size / 2}, textures.DiamondHighlight, Colors::White.WithAlpha(0.45f));
}

void Compass(Rect rect) {
    constexpr Color Needle{0.2f, 0.13f, 0.06f, 0.95f};
    // In a rectangle of 26 by 32 the centre lies 21 below the top, so the upright needle spans 11
    // to 31, and the "N", which ends at 11, just meets it.
    const Vec2 center(rect.Center().X, rect.Bottom() - 11);
    Gui::Fill(Rect::Around(center, 1.5f, 20), Needle);
    Gui::Fill(Rect::Around(center, 20, 1.5f), Needle);
    Diamond(center, 9, {0.96f, 0.92f, 0.8f});
    Diamond(center, 4, {0.3f, 0.2f, 0.08f});

    const Gui::Style north = UiSkin::Label(11, Colors::White, Anchor::MiddleCenter, true);
    Gui::OutlinedLabel({rect.X, rect.Y - 3, rect.Width, 14}, "N", north, Colors::White);
}

void Border(Rect rect) {
    // Gold reaches 3 units out and black 1, so 2 units of gold remain visible. The black also
    // fills the inside, so the content has to be drawn afterwards.
    Gui::Fill(rect.Inset(-3), {0.78f, 0.62f, 0.3f});
    Gui::Fill(rect.Inset(-1), Colors::Black);
}

bool ZoomButton(Rect rect, std::string_view label, bool enabled) {
    const bool hovered = enabled && rect.Contains(Gui::Pointer());
    Gui::DrawTexture(rect, hovered ? Generated().ButtonHot : Generated().Button,
                     enabled ? Colors::White : Color(0.6f, 0.6f, 0.65f, 0.8f));

    const Gui::Style style = UiSkin::Label(20, Colors::White, Anchor::MiddleCenter, true);
    Gui::OutlinedLabel(rect.Moved(0, -1), label, style, enabled ? Colors::White : Color(0.75f, 0.75f, 0.8f));
    // A disabled button is drawn greyed but does not reach `Sound::Button`, so it cannot report a
    // press.
    return enabled && Sound::Button(rect);
}

void FitLabel(Rect rect, std::string_view text, Gui::Style style, int size, int minSize, Color color) {
    if (!Gui::IsRepaint()) return;
    style = style.WithWrap(false).WithClip(true).WithSize(size);
    // One line is kept for all callers. Two different labels drawn in turn would each push the
    // other out and be measured anew every frame.
    FittedLine& line = RunState<FittedLine>();
    if (!line.IsOf(text, style, rect.Width, minSize)) Fit(line, text, style, rect.Width, minSize);
    UiSkin::OutlinedLabel(rect, line.Text, style.WithSize(line.FontSize), color);
}

void MapTitle(Vec2 center, std::string_view text, float size) {
    auto& lettering = RunState<Lettering>();
    SpaceLetters(lettering.Spaced, text, lettering.Medieval);
    const Gui::Style style = lettering.Style.WithSize(RoundToInt(size));
    const Vec2 extent = Gui::Measure(lettering.Spaced, style);
    const Rect box = Rect::Around(center, extent.X, extent.Y);
    const auto paint = [&](int dx, int dy, Color color) {
        Gui::Label(box.Moved(dx, dy), lettering.Spaced, style, color);
    };

    // The shadow first, then the outline, then the gold face over both.
    paint(3, 3, Colors::Black.WithAlpha(0.45f));
    for (int dx = -2; dx <= 2; ++dx) {
        for (int dy = -2; dy <= 2; ++dy) {
            // Of the 25 offsets the centre and the four corners are left out, since 2 + 2 is more
            // than 3. The remaining 20 copies make an outline with rounded corners.
            if (const int reach = std::abs(dx) + std::abs(dy); reach > 0 && reach <= 3) paint(dx, dy, TitleInk);
        }
    }
    paint(0, 0, TitleGold);
    // Takes four fifths of the text's width, up to 260: a title 300 wide gets 240, and from 325 on
    // the length stays the same.
    Underline({center.X, box.Bottom() + 2}, std::min(extent.X * 0.8f, 260.0f), size);
}

// `text` must not view `spaced`, which is cleared before the text is read. With the medieval gap
// "Old Mill" becomes "O L D   M I L L", with three spaces between the words.
void SpaceLetters(std::string& spaced, std::string_view text, bool medieval) {
    const std::string_view letterGap = medieval ? " " : "\u2009";
    spaced.clear();
    bool inWord = false;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = Unicode::Next(text, offset);
        if (character == ' ') {
            spaced.append(letterGap).append(" ").append(letterGap);
        } else {
            // A word's first letter gets no gap of its own, because the space before it has
            // already added one on either side.
            if (inWord) spaced += letterGap;
            Unicode::Append(spaced, Unicode::ToUpper(character));
        }
        inWord = character != ' ';
    }
}

}  // namespace Tessaril::Client::MinimapArt
