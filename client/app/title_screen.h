#pragma once

#include "base/task.h"
#include "client/app/screens/account_screens.h"

namespace Tessaril::Client {

class EventPanel;
class SettingsPanel;

/// Everything before play: the sky, the logo, the panel around the current account screen, the settings, and the
/// announcements of events.
class TitleScreen {
public:
    TitleScreen(Session& session, AccountFlows& flows, EventPanel& events, SettingsPanel& settings)
        : _session(session), _events(events), _settings(settings), _screens(session, flows) {}

    /// Asks the account service for its events, without waiting.
    void LoadEvents();

    /// In screen pixels.
    void DrawBackground(bool hasBackdrop);

    // In virtual units.
    /// True when the popup of the day or the events window is up, which leaves no room for anything else.
    bool DrawEventsOutsideGame(float width, float height);
    void Draw(float width, float height);

private:
    Task<> FetchEvents();
    void DrawAccountPanel(float width, float height, float top);
    void DrawSettings(float width, float height);

    const Session& _session;
    EventPanel& _events;
    SettingsPanel& _settings;
    AccountScreens _screens;
    TaskScope _requests;
};

}  // namespace Tessaril::Client
