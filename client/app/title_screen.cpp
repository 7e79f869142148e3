/*
 * Draws what surrounds the account screens, in layers: what is drawn later lies on top. The
 * session's screen decides which event parts appear, and DrawEventsOutsideGame tells its caller
 * whether a popup or the events window is up. LoadEvents fetches the events in the background and
 * hands them to the event panel, so drawing never waits for them.
 */
#include "client/app/title_screen.h"

#include <algorithm>
#include <utility>

#include "client/app/overlays.h"
#include "client/app/screens/night_sky.h"
#include "client/app/screens/screen_styles.h"
#include "client/content/l10n.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"
#include "client/services/events_feed.h"
#include "client/ui/common/window.h"
#include "client/ui/events/event_panel.h"
#include "client/ui/settings/settings_panel.h"
#include "platform/app/screen.h"

namespace Tessaril::Client {
namespace {

void DrawLogo(float width, float top) {
    constexpr std::string_view Name = "TESSARIL";
    const Gui::Style logo = UiSkin::Label(68, UiSkin::Gold, Gui::Anchor::MiddleCenter, true).WithWrap(false);
    // The dark copy goes first, 4 units right and 5 down, so that the gold one covers it and
    // leaves a shadow.
    UiSkin::OutlinedLabel({4, top + 5, width, 84}, Name, logo, {0.1f, 0.05f, 0.2f, 0.85f});
    UiSkin::OutlinedLabel({0, top, width, 84}, Name, logo, UiSkin::Gold);

    const Gui::Style tagline = UiSkin::Label(18, Colors::White, Gui::Anchor::MiddleCenter);
    UiSkin::OutlinedLabel({0, top + 78, width, 30}, L10n::T("ui.login.tagline"), tagline, {0.78f, 0.85f, 1});
}

}  // namespace

void TitleScreen::LoadEvents() {
    _requests.Start(FetchEvents());
}

Task<> TitleScreen::FetchEvents() {
    // An empty result leaves the panel's earlier events in place.
    auto events = co_await EventsFeed::Fetch(_session.LoginUrl());
    // In the game, the game server's list governs.
    if (events && _session.Screen != AppScreen::InGame) _events.SetEvents(std::move(*events));
}

void TitleScreen::DrawBackground(bool hasBackdrop) {
    DrawNightSky(hasBackdrop);
    if (_session.Screen != AppScreen::Login) return;
    _events.DrawLoginBackdrop(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
}

bool TitleScreen::DrawEventsOutsideGame(float width, float height) {
    // Comes before the check below, so that a popup picked now is drawn in this same frame.
    if (_session.Screen == AppScreen::Worlds || _session.Screen == AppScreen::Characters) _events.PickPopup();
    if (!_events.Popup() && !_events.Open) return false;

    _events.DrawPopup(width, height, ScreenStyles::Button());
    _events.Draw(width, height, ScreenStyles::Button(), nullptr);
    return true;
}

void TitleScreen::Draw(float width, float height) {
    if (_session.Screen == AppScreen::Login) _events.DrawLoginStrip(width, height);

    const float top = std::max(height * 0.05f, 12.0f);
    DrawLogo(width, top);
    DrawEnvironmentBadge(width);
    // The tagline ends at top + 108, so 124 leaves a gap of 16 above the panel.
    DrawAccountPanel(width, height, top + 124);
    DrawSettings(width, height);
}

void TitleScreen::DrawAccountPanel(float width, float height, float top) {
    const Vec2 wanted = _screens.PanelSize(width);
    const float messageSpace = _session.Message.empty() ? 0 : 58;
    // Centred, and cut to the height that is left. At height 720 the panel's top is 160: with a
    // message, 720 - 160 - 16 - 58 leaves 486, so a wanted 600 shrinks to 486 and a wanted 400
    // stays.
    const Rect panel{width / 2 - wanted.X / 2, top, wanted.X, std::min(height - top - 16 - messageSpace, wanted.Y)};

    UiSkin::DrawWoodPanel(panel);
    _screens.Draw(Inside(panel, 30, 24, panel.Width - 60, panel.Height - 44), _settings.Open);

    if (_session.Message.empty()) return;
    UiSkin::OutlinedLabel(Inside(panel, -40, panel.Height + 4, panel.Width + 80, 52),
                          UiSkin::Showable(_session.Message), ScreenStyles::Message(), ScreenStyles::MessageColor);
}

void TitleScreen::DrawSettings(float width, float height) {
    // The button has no text; the 40-unit gear is drawn over it afterwards, 15 units in from each
    // edge.
    if (Sound::Button({width - 84, 14, 70, 70}, "", UiSkin::Button(18))) _settings.Open = !_settings.Open;
    Gui::DrawTexture({width - 69, 29, 40, 40}, UiSkin::IconGear());
    // Drawn last, to lie over the account panel, and after the button, so that a click takes
    // effect in this frame.
    _settings.Draw(width, height, ScreenStyles::Button());
}

}  // namespace Tessaril::Client
