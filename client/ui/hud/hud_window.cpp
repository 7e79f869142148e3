/*
 * Keeps the rectangle of one floating window in virtual units and draws its frame. In each pass
 * Load settles the place, Resize the size, and DrawFrame applies a drag before it paints, so
 * Content fits the frame on screen only after DrawFrame. The place is stored as fractions of the
 * screen, which lets it survive a change of size.
 */
#include "client/ui/hud/hud_window.h"

#include "base/text_fill.h"
#include "client/kit/hud.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window_text.h"
#include "platform/gui/gui.h"
#include "platform/storage/preferences.h"

namespace Tessaril::Client {
namespace {

// The action button's 60 units and the 4 that part it from the fold button.
constexpr float ActionRoom = 64;

bool HeaderButton(Rect rect, std::string_view caption) {
    return UiSkin::FitButton(rect, caption, UiSkin::Button(14).WithPadding({.Left = 4, .Right = 4}));
}

}  // namespace

HudWindow::HudWindow(int id, std::string_view key) : _id(id), _keyPrefix(Text::Concat("ui.", key, ".")) {}

void HudWindow::Load(const HudPass& hud, Vec2 defaultPlace) {
    const Vec2 screen(hud.Width, hud.Height);
    // The exchange records the new size while comparing, so the preferences are read once per
    // size. An empty optional equals no size, which lets the first call through.
    if (std::exchange(_loadedFor, screen) == screen) return;
    _collapsed = Preferences::GetInt(_keyPrefix + "collapsed") == 1;

    const auto place = [this](const char* axis, float screenSize, float fallback) {
        const float fraction = Preferences::GetFloat(_keyPrefix + axis, -1);
        // A stored 0.25 on a width of 1200 gives 300. The -1 stands for a missing entry, since 0
        // is a real place at the edge.
        return fraction >= 0 ? fraction * screenSize : fallback;
    };
    _rect = {place("x", hud.Width, defaultPlace.X), place("y", hud.Height, defaultPlace.Y), 0, HeaderHeight};
}

void HudWindow::Resize(float width, float contentHeight) {
    _rect.Width = width;
    _rect.Height = HeaderHeight + (_collapsed ? 0 : contentHeight);
}

void HudWindow::KeepClearOf(Rect obstacle, float y) {
    // This shift is not written to the preferences; only a drag stores a place.
    if (!Hud::IsDragging(_id) && _rect.Overlaps(obstacle)) _rect.Y = y;
}

bool HudWindow::DrawFrame(const HudPass& hud, const Header& header) {
    const bool hasAction = !header.Action.empty();
    Drag(hud, hasAction);

    Hud::Panel(hud.Ui(_rect), Hud::IsDragging(_id));
    for (const float y : {10.0f, 14.0f, 18.0f}) Gui::Fill({_rect.X + 12, _rect.Y + y, 14, 2}, {1, 1, 1, 0.5f});
    // The 72 are 32 before the title and 40 for the fold button. A window 222 wide with an action
    // leaves 222 - 72 - 64 = 86.
    const float titleWidth =
        header.TitleWidth > 0 ? header.TitleWidth : _rect.Width - 72 - (hasAction ? ActionRoom : 0);
    UiSkin::FitLabel({_rect.X + 32, _rect.Y + 3, titleWidth, 26}, header.Title, BoldText(header.TitleSize),
                     UiSkin::Gold);

    const bool acted = hasAction && HeaderButton(ActionButton(), header.Action);
    if (HeaderButton(CollapseButton(), _collapsed ? "+" : "-")) {
        // The height follows at the next Resize; until then the frame keeps the size it was drawn
        // with.
        _collapsed = !_collapsed;
        Preferences::SetInt(_keyPrefix + "collapsed", _collapsed ? 1 : 0);
    }
    return acted;
}

Rect HudWindow::Content() const {
    return {_rect.X + 8, _rect.Y + HeaderHeight, _rect.Width - 16, _rect.Height - HeaderHeight};
}

Rect HudWindow::CollapseButton() const {
    return {_rect.Right() - 34, _rect.Y + 4, 26, 22};
}

Rect HudWindow::ActionButton() const {
    return {_rect.Right() - 34 - ActionRoom, _rect.Y + 4, 60, 22};
}

void HudWindow::Drag(const HudPass& hud, bool hasAction) {
    // The header's buttons come later in the pass, so the drag must leave their presses alone.
    const bool onButton = Gui::IsHovered(CollapseButton()) || (hasAction && Gui::IsHovered(ActionButton()));
    if (onButton && Gui::CurrentEvent() == Gui::EventType::PointerDown) return;

    if (Hud::DragWindow(_id, _rect, HeaderHeight, hud.Width, hud.Height)) {
        Preferences::SetFloat(_keyPrefix + "x", _rect.X / hud.Width);
        Preferences::SetFloat(_keyPrefix + "y", _rect.Y / hud.Height);
    }
}

}  // namespace Tessaril::Client
