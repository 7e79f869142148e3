/*
 * Works out where windows go and draws their shared parts in immediate mode: a button helper draws
 * itself and reports the press in the same call, so callers run it on each pass and act on its
 * result. The menu and trade variants add fixed offsets, measured from the window's edges, to the
 * basic helpers.
 */
#include "client/ui/common/window.h"

#include "client/content/l10n.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window_text.h"
#include "platform/gui/event.h"

namespace Tessaril::Client::Window {
namespace {

// Counted on both sides of the window, hence the doubling in `FitScope`.
constexpr float FitMargin = 4;

}  // namespace

Rect Centered(float width, float height, Vec2 size) {
    return Rect::Around({width / 2, height / 2}, size.X, size.Y);
}

// A screen 800 wide with a margin of 32 cuts a size of 900 to 768; one narrower than the margin
// gives 0.
Rect Centered(float width, float height, Vec2 size, Vec2 margin) {
    return Centered(width, height, {Clamp(width - margin.X, 0, size.X), Clamp(height - margin.Y, 0, size.Y)});
}

// A 900 x 680 window on a 1000 x 344 screen gets scale 344 / 688 = 0.5. Its bounds are then
// centred in 2000 x 688, the screen as measured inside the scope. `_scale` must stay declared
// first, as the other members are built from it.
FitScope::FitScope(float width, float height, Vec2 size)
    : _scale(std::min({1.0f, width / (size.X + 2 * FitMargin), height / (size.Y + 2 * FitMargin)})),
      _scaled(_scale),
      _bounds(Centered(width / _scale, height / _scale, size)) {}

void DrawFrame(Rect window, Rect title, std::string_view text, int fontSize) {
    UiSkin::DrawWoodPanel(window);
    UiSkin::FitLabel(title, text, BoldText(fontSize), UiSkin::Gold);
}

bool CloseButton(Rect rect, const Gui::Style& button) {
    return UiSkin::FitButton(rect, L10n::T("ui.inventory.close"), button);
}

bool CloseCross(Rect rect, int fontSize, Color idle) {
    UiSkin::OutlinedLabel(rect, "✕", BoldText(fontSize, Gui::Anchor::MiddleCenter),
                          Gui::IsHovered(rect) ? UiSkin::Gold : idle);
    return Sound::Button(rect);
}

bool Tab(Rect rect, std::string_view caption, bool shown) {
    return UiSkin::FitButton(rect, caption, shown ? UiSkin::ButtonOn(18) : UiSkin::Button(18));
}

void DrawMenuFrame(Rect window, std::string_view title, int fontSize, float titleTop) {
    UiSkin::DrawWoodPanel(window);
    UiSkin::FitLabel(Inside(window, 30, titleTop, window.Width - 60, 40), title,
                     BoldText(fontSize, Gui::Anchor::MiddleCenter), UiSkin::Gold);
}

bool MenuTabs(Rect window, std::string_view first, std::string_view second, int& tab) {
    constexpr float Gap = 12;
    const Rect left = Inside(window, MenuInset, 66, (window.Width - 2 * MenuInset - Gap) / 2, 48);
    // Both tabs are called before either result is tested, so that a press on the first does not
    // leave the second undrawn. Any `tab` other than 1 shows the first.
    const bool firstPressed = Tab(left, first, tab != 1);
    const bool secondPressed = Tab(left.Moved(left.Width + Gap, 0), second, tab == 1);
    if (!firstPressed && !secondPressed) return false;
    tab = firstPressed ? 0 : 1;
    return true;
}

bool MenuCloseButton(Rect window, const Gui::Style& button) {
    return CloseButton({window.Right() - 196, window.Bottom() - 74, 170, 50}, button);
}

void DrawTradeFrame(Rect window, std::string_view title, float reserved) {
    // The title starts 28 in, so it ends `reserved` - 28 before the window's right edge.
    DrawFrame(window, Inside(window, 28, 16, window.Width - reserved, 40), title, 30);
}

bool TradeCloseButton(Rect window, const Gui::Style& button) {
    return CloseButton({window.Right() - 160, window.Bottom() - 66, 136, 48}, button);
}

}  // namespace Tessaril::Client::Window
