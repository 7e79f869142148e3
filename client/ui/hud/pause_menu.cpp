/*
 * Draws the pause menu as a column of buttons while MenuOpen is set, and turns a press into an
 * opened panel or a call of a hook. MenuItem clears MenuOpen before it reports the press, so the
 * menu is already closed when a hook runs. All rows come from one cursor, so the order of the
 * calls is the order on screen.
 */
#include "client/ui/hud/pause_menu.h"

#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "client/ui/panels.h"
#include "platform/app/application.h"

namespace Tessaril::Client {
namespace {

constexpr float Gap = 10;

/// Any item closes the menu.
bool MenuItem(const HudPass& hud, Rect rect, std::string_view key, int badge = 0) {
    const bool pressed = UiSkin::FitButton(rect, L10n::T(key), hud.Button);
    if (badge > 0) Hud::Badge({rect.Right() - 30, rect.Y - 8, 28, 28}, BadgeCount(badge));
    if (pressed) hud.Panels.MenuOpen = false;
    return pressed;
}

}  // namespace

void DrawMenu(const HudPass& hud, const HudHooks& hooks) {
    Panels& panels = hud.Panels;
    if (!panels.MenuOpen) return;

    const bool developer = Application::Info().IsEditor || Application::Info().IsDebug;
    // Must match the number of nextRow calls below, as the window's height is reckoned from it.
    // Friends and guild share a row.
    const float rows = developer ? 10 : 9;
    // At a height of 720, nine rows give 588 / 9 - 10, about 55; at 1080 the result is held at 56.
    const float rowHeight = Clamp((hud.Height - 132) / rows - Gap, 44, 56);
    const Window::FitScope fit(hud.Width, hud.Height, {440, rows * (rowHeight + Gap) + 112});
    const Rect window = fit.Bounds();
    UiSkin::DrawWoodPanel(window);
    UiSkin::FitLabel(Inside(window, 0, 18, 440, 44), L10n::T("ui.menu.title"), BoldText(36, Gui::Anchor::MiddleCenter),
                     UiSkin::Gold);

    Rect cursor = Inside(window, 40, 84, 360, rowHeight);
    const auto nextRow = [&] { return std::exchange(cursor, cursor.Moved(0, rowHeight + Gap)); };

    MenuItem(hud, nextRow(), "ui.menu.resume");
    if (MenuItem(hud, nextRow(), "ui.character.title")) panels.Character.Open = true;

    Rect half = nextRow();
    // Two halves of (360 - 10) / 2 = 175, with the usual gap between them.
    half.Width = (half.Width - Gap) / 2;
    if (MenuItem(hud, half, "ui.friends.title", panels.Friends.OnlineCount())) panels.Friends.Open = true;
    if (MenuItem(hud, half.Moved(half.Width + Gap, 0), "ui.guild.title")) panels.Guild.Open = true;

    if (MenuItem(hud, nextRow(), "ui.spells.title")) panels.SpellBook.Open = true;
    if (MenuItem(hud, nextRow(), "ui.collection.title")) panels.Collection.Open = true;
    if (MenuItem(hud, nextRow(), "ui.settings.title")) panels.Settings.Open = true;
    if (MenuItem(hud, nextRow(), "ui.support.button", panels.Support.Unread)) hooks.OpenSupport();
    if (MenuItem(hud, nextRow(), "ui.menu.switch_character")) hooks.SwitchCharacter();
    if (MenuItem(hud, nextRow(), "ui.menu.logout")) hooks.Logout();
    // The developer test comes first, so that no row is taken when the window was sized for nine.
    if (developer && MenuItem(hud, nextRow(), "ui.menu.dev_tools")) panels.DevOpen = true;
}

}  // namespace Tessaril::Client
