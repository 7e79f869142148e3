#include "client/app/screens/account_screens.h"

#include "client/app/screens/screen_styles.h"
#include "client/kit/text_input.h"
#include "platform/app/application.h"
#include "platform/gui/scopes.h"

namespace Tessaril::Client {

AccountScreens::AccountScreens(Session& session, AccountFlows& flows)
    : _session(session),
      _flows(flows),
      _update(session, flows),
      _login(session, flows),
      _verify(session, flows),
      _forgot(session, flows),
      _reset(session, flows),
      _worlds(session, flows),
      _characters(session, flows),
      _create(session, flows) {}

Vec2 AccountScreens::PanelSize(float screenWidth) const {
    constexpr float FormWidth = 460;
    switch (_session.Screen) {
        case AppScreen::Worlds:
        case AppScreen::Characters:
        case AppScreen::Create: return {std::min(screenWidth - 32, 960.0f), 520};
        case AppScreen::Verify: return {FormWidth, 400};
        case AppScreen::Forgot: return {FormWidth, 310};
        case AppScreen::Reset: return {FormWidth, 470};
        default: break;
    }

    // A debug build has the server field, which gives up its caption's row to the Google button.
    const bool withGoogle = _flows.Google.GoogleAvailable();
    if (Application::Info().IsDebug) return {FormWidth, withGoogle ? 552.0f : 520.0f};
    return {FormWidth, withGoogle ? 420 + GoogleRowHeight : 420};
}

Vec2 AccountScreens::LeastArea() const {
    constexpr float Form = 400;
    constexpr float Wide = 720;
    switch (_session.Screen) {
        case AppScreen::Login: {
            const bool withGoogle = _flows.Google.GoogleAvailable();
            if (Application::Info().IsDebug) return {Form, withGoogle ? 442.0f : 420.0f};
            return {Form, withGoogle ? 384.0f : 326.0f};
        }
        case AppScreen::Update:
        case AppScreen::Verify: return {Form, 344};
        case AppScreen::Reset: return {Form, 400};
        case AppScreen::Worlds: return {Wide, 238};
        case AppScreen::Characters: return {Wide, _flows.Roster.DeleteTarget ? 442.0f : 222.0f};
        case AppScreen::Create: return {Wide, 424};
        default: return {Form, 266};
    }
}

void AccountScreens::Draw(Rect area, bool covered) {
    ReleaseOrphanedKeyboard();
    if (area.Empty()) return;

    // The update screen is what a sign-in waits on, so it is not faded with it.
    const bool waiting = _session.Busy && _session.Screen != AppScreen::Update;
    const Gui::EnabledScope usable(!covered && !waiting);

    // With a large interface scale the panel is too low, and in an upright window too narrow: the controls would cover
    // each other.
    const Vec2 least = LeastArea();
    const float scale = std::min({1.0f, area.Width / least.X, area.Height / least.Y});
    const Gui::ScaleScope shrunk(scale);
    DrawScreen(area * (1 / scale));
}

void AccountScreens::DrawScreen(Rect area) {
    switch (_session.Screen) {
        case AppScreen::Update: _update.DrawUpdate(area); break;
        case AppScreen::Login: _login.DrawLogin(area); break;
        case AppScreen::Verify: _verify.DrawVerify(area); break;
        case AppScreen::Forgot: _forgot.DrawForgot(area); break;
        case AppScreen::Reset: _reset.DrawReset(area); break;
        case AppScreen::Worlds: _worlds.DrawWorlds(area); break;
        case AppScreen::Characters: _characters.DrawCharacters(area); break;
        case AppScreen::Create: _create.DrawCreate(area); break;
        case AppScreen::Connecting:
            UiSkin::OutlinedLabel(area, L10n::T("ui.game.connecting"), ScreenStyles::Subtitle(), UiSkin::Gold);
            break;
        case AppScreen::InGame: break;
    }
}

/// Only its field closes the on-screen keyboard and its overlay, which a field that is gone or disabled cannot do.
void AccountScreens::ReleaseOrphanedKeyboard() {
    const bool deleting = _flows.Roster.DeleteTarget.has_value();
    if (_session.Busy || _session.Screen != _shownScreen || deleting != _shownDeletion) TextInput::ReleaseAny();
    _shownScreen = _session.Screen;
    _shownDeletion = deleting;
}

}  // namespace Tessaril::Client
