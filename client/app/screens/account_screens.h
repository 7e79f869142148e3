#pragma once

#include "client/app/screens/characters_screen.h"
#include "client/app/screens/create_screen.h"
#include "client/app/screens/sign_in_screens.h"
#include "client/app/screens/update_screen.h"
#include "client/app/screens/worlds_screen.h"

namespace Tessaril::Client {

/// The content of the account panel: whichever screen the session is on.
class AccountScreens {
public:
    /// What the Google button adds to the sign-in screen's height.
    static constexpr float GoogleRowHeight = 62;

    AccountScreens(Session& session, AccountFlows& flows);

    /// The panel that the current screen wants; the caller lowers it where the display is too short.
    Vec2 PanelSize(float screenWidth) const;

    /// Disables itself while a request runs, and while it is `covered` by a window.
    void Draw(Rect area, bool covered);

private:
    /// The smallest area that holds the current screen.
    Vec2 LeastArea() const;
    void DrawScreen(Rect area);
    void ReleaseOrphanedKeyboard();

    const Session& _session;
    const AccountFlows& _flows;

    UpdateScreen _update;
    LoginScreen _login;
    VerifyScreen _verify;
    ForgotScreen _forgot;
    ResetScreen _reset;
    WorldsScreen _worlds;
    CharactersScreen _characters;
    CreateScreen _create;

    // What the last pass showed.
    AppScreen _shownScreen = AppScreen::Update;
    bool _shownDeletion = false;
};

}  // namespace Tessaril::Client
