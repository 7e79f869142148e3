#pragma once

#include "base/task.h"
#include "client/app/screens/account_screens.h"

namespace Tessaril::Client {

class SettingsPanel;

/// Everything before play: the sky, the logo, the panel around the current account screen, the settings, and the
/// announcements of events.
class TitleScreen {
public:
    TitleScreen(Session& session, AccountFlows& flows, SettingsPanel& settings)
        : _session(session), _settings(settings), _screens(session, flows) {}

    /// In screen pixels.
    void DrawBackground(bool hasBackdrop);

    // In virtual units.
    void Draw(float width, float height);

private:
    void DrawAccountPanel(float width, float height, float top);
    void DrawSettings(float width, float height);

    const Session& _session;
    SettingsPanel& _settings;
    AccountScreens _screens;
};

}  // namespace Tessaril::Client
