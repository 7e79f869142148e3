#pragma once

#include <string_view>

#include "base/geometry.h"
#include "platform/gui/scopes.h"
#include "platform/gui/style.h"

namespace Tessaril::Client {

/// A rectangle placed from the top left corner of `outer`. Its size stops at 0, however small the screen has become.
constexpr Rect Inside(Rect outer, float x, float y, float width, float height) {
    return {outer.X + x, outer.Y + y, std::max(0.0f, width), std::max(0.0f, height)};
}

/// The frames of the centred windows, with their tabs and their ways to close. The buttons return whether they were
/// pressed.
namespace Window {

/// Of exactly this size, in the middle of a screen of `width` by `height`.
Rect Centered(float width, float height, Vec2 size);

/// Smaller where the screen requires it: `margin` is what stays free across and down, both sides together.
Rect Centered(float width, float height, Vec2 size, Vec2 margin);

/// For a window whose layout has one size only. Where the screen is too small for it, everything is drawn smaller while
/// this lives, so that no button is out of reach.
class FitScope {
public:
    [[nodiscard]] FitScope(float width, float height, Vec2 size);

    /// In the middle of the screen, in the units that hold within the scope.
    Rect Bounds() const { return _bounds; }

private:
    float _scale;
    Gui::ScaleScope _scaled;
    Rect _bounds;
};

/// The panel, and a gold title at the left of `title`.
void DrawFrame(Rect window, Rect title, std::string_view text, int fontSize = 32);

bool CloseButton(Rect rect, const Gui::Style& button);

/// A "✕" that lights up under the pointer.
bool CloseCross(Rect rect, int fontSize, Color idle);

bool Tab(Rect rect, std::string_view caption, bool shown);

// The windows of the menu: friends, guild, collection, settings.

/// Their content keeps this far from both sides.
inline constexpr float MenuInset = 36;

/// The panel, and a centred title `titleTop` below its upper edge.
void DrawMenuFrame(Rect window, std::string_view title, int fontSize = 32, float titleTop = 16);

/// Two tabs that share the width under the title. A press sets `tab` to 0 or 1.
bool MenuTabs(Rect window, std::string_view first, std::string_view second, int& tab);

bool MenuCloseButton(Rect window, const Gui::Style& button);

// The windows that a character of the world opens: shops, depot, travel.

/// The panel, and a title at the left that is `reserved` narrower than the window.
void DrawTradeFrame(Rect window, std::string_view title, float reserved);

bool TradeCloseButton(Rect window, const Gui::Style& button);

}  // namespace Window
}  // namespace Tessaril::Client
