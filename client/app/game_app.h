#pragma once

#include "client/app/account_flows.h"
#include "client/app/backdrop.h"
#include "client/app/game_connection.h"
#include "client/app/live_world.h"
#include "client/app/message_dispatch.h"
#include "client/app/session.h"
#include "client/app/support_hooks.h"
#include "client/app/title_screen.h"
#include "client/ui/hud/game_hud.h"
#include "client/ui/notices.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "platform/scene/scene.h"

namespace Tessaril::Client {

/// The application: it owns the client's parts for the whole run, ties them together, and gives each its turn in the
/// frame. None of them knows it.
class GameApp : public Component {
public:
    /// Makes the camera and the application object, unless they are there.
    static void EnsureExists();

    GameApp();

    const Session& CurrentSession() const { return _session; }
    GameConnection& Connection() { return _connection; }
    const PlayerState& Player() const { return _player; }
    const Panels& Windows() const { return _panels; }
    /// Null outside the game.
    WorldView* World() const { return _world.View(); }

    void OnCreated() override;
    void RunStartup() override;
    void StepFrame() override;
    void DrawInterface() override;
    void OnPaused(bool paused) override;
    void OnFocusChanged(bool focused) override;
    void OnQuitting() override;
    void OnMessage(std::string_view method, std::string_view argument) override;
    void OnRemoved() override;

private:
    HudHooks MakeHudHooks();
    void ForgetGame();
    void ForgetCharacter();

    void StepConnection();
    void DrawReconnection(Vec2 size);
    void DrawGame(float scale, Vec2 size);
    /// False when an event's announcement took the whole screen.
    bool DrawTitle(float scale, Vec2 size);

    // Each may use those above it.
    Session _session;
    GameConnection _connection{_session};
    const SendFunction _send = _connection.Sender();
    AccountFlows _flows{_session, _connection};

    PlayerState _player;
    Panels _panels;
    Notices _notices;
    GameHud _hud{_player, _panels, _notices, MakeHudHooks()};

    Backdrop _backdrop;
    TitleScreen _title{_session, _flows, _panels.Events, _panels.Settings};
    LiveWorld _world{{_player, _panels, _notices, _hud, _backdrop, _send}};
    SupportHooks _support{{_session, _connection, _world, _player, _panels, _notices}};
    MessageDispatch _dispatch{_session, _connection, _world, _player, _panels, _notices, _hud, _support};

    bool _previewing = false;
    TaskScope _preview;
};

}  // namespace Tessaril::Client
