/*
 * Ties the client together through one scene component that gets the engine's calls. `StepFrame`
 * moves the backdrop or world along and then the connection, whose messages go to the dispatcher;
 * `DrawInterface` draws either the game or the title. Events from the connection, session and
 * update check are linked in the constructor to what must be forgotten or loaded. The order of the
 * members matters, since later ones are built from earlier ones.
 */
#include "client/app/game_app.h"

#include <algorithm>
#include <cmath>

#include "client/app/content_reload.h"
#include "client/app/overlays.h"
#include "client/app/preview/preview.h"
#include "client/app/shortcuts.h"
#include "client/content/l10n.h"
#include "client/kit/game_settings.h"
#include "client/kit/multi_touch.h"
#include "client/kit/skin_palette.h"
#include "client/kit/sound.h"
#include "client/kit/text_input.h"
#include "client/services/google_sign_in.h"
#include "client/world/world_view.h"
#include "platform/app/application.h"
#include "platform/app/screen.h"
#include "platform/gui/gui.h"
#include "platform/scene/camera.h"
#include "platform/storage/preferences.h"

namespace Tessaril::Client {
namespace {

constexpr float VirtualHeight = 720;
constexpr float MinVirtualWidth = 560;

/// Pixels per virtual unit.
float InterfaceScale(Vec2 screen) {
    // A damaged preference must not leave the player without the settings window that would mend it.
    const float stored = GameSettings::UiScale();
    const float setting = std::isfinite(stored) && stored > 0 ? stored : 1;
    // On 1920 x 1080 with setting 1 the height decides: 1.5, or 1280 x 720 units. Upright, on 1080
    // x 1920, the width caps it at about 1.93, which keeps 560 units across whatever the setting.
    return std::min(screen.Y / VirtualHeight * setting, screen.X / MinVirtualWidth);
}

void KeepScreenOn() {
    Screen::SetSleepAllowed(false);
}

}  // namespace

void GameApp::EnsureExists() {
    if (Scene::Find<GameApp>() != nullptr) return;
    if (Camera::Main() == nullptr) {
        Scene::Create("Main Camera", {0, 0, -10}).Add<Camera>().Background = {0.07f, 0.08f, 0.12f};
    }
    // The object must bear this name, because the Android plug-in addresses its answer to it.
    Scene::Create(std::string(AccountFlows::GoogleReceiver)).Add<GameApp>();
}

GameApp::GameApp() {
    _connection.Left.Add([this] { ForgetGame(); });
    _session.CharacterChanged.Add([this] { ForgetCharacter(); });
    _flows.Update.ContentUpdated.Add([this] { _backdrop.Destroy(); });
    _flows.Update.Passed.Add([this] { _title.LoadEvents(); });
}

// Runs while `_hud` is being built, before `_support` exists. The lambdas only capture `this` and
// reach `_support` when called, but `_send` is copied at once and so must be declared above
// `_hud`.
HudHooks GameApp::MakeHudHooks() {
    return {
        .Send = _send,
        .OpenSupport = [this] { _support.OpenSupport(); },
        .SwitchCharacter = [this] { _connection.RequestExit(GameConnection::ExitAction::SwitchCharacter); },
        .Logout = [this] { _connection.RequestExit(GameConnection::ExitAction::Logout); },
    };
}

void GameApp::ForgetGame() {
    _panels.Reset();
    _player.Sheet.reset();
    _notices.ClearBanner();
    _support.ResetPoll();
    _world.Leave();
    _dispatch.ForgetHeard();
    Sound::SetListener(std::nullopt);
}

void GameApp::ForgetCharacter() {
    // Assigned in place, as the HUD and others were built with this very object.
    _player = {};
    _panels.Party.Reset();
    _panels.Buffs.OnStatus({});
    _panels.Collection.ForgetPendingOutfit();
}

void GameApp::OnCreated() {
    _previewing = Application::Info().HasArgument(Preview::Switch);
    // Has to precede the steps below, so that nothing they store in a preview reaches the player's
    // preferences.
    if (_previewing) Preferences::NeverSave();

    L10n::Load();
    GameSettings::Apply();
    Sound::Ensure();
    KeepScreenOn();
    InstallContentReloadSteps();
    Gui::SetScrollBarColors({.Thumb = Color(UiSkin::ThSilverMid), .HeldThumb = Color(UiSkin::ThGoldLight)});

    if (_previewing) {
        // A preview goes straight to the login screen and skips the update check.
        _session.Screen = AppScreen::Login;
    } else {
        _flows.Update.Start();
    }
}

void GameApp::RunStartup() {
    if (auto mode = Application::Info().ArgumentAfter(Preview::Switch)) {
        _preview.Start(Preview::Run({_session, _flows, _world, _player, _panels}, std::move(*mode)));
    }
}

void GameApp::StepFrame() {
    if (World() == nullptr) _backdrop.Update();
    _world.UpdateMusic();
    _flows.Google.UpdateGoogleConfig();
    MultiTouch::Track();
    _hud.UpdateAim();
    if (!_previewing) _support.UpdateSupportPoll();
    StepConnection();
}

void GameApp::StepConnection() {
    // Waiting messages are all handled before `Supervise` is asked. If it says no, shortcuts and
    // the ping are left out for this frame. The world is looked up only afterwards, because a
    // message may have changed it.
    _connection.UpdateReconnect();
    while (const std::optional<Body> body = _connection.Receive()) _dispatch.Handle(*body);
    if (!_connection.Supervise()) return;

    if (WorldView* world = World()) {
        world->SetKeyboardBlocked(_panels.Chat.Typing() || _panels.Support.Open);
        HandleShortcuts(_panels, _hud, _send);
    }
    _connection.PingWhenDue();
}

void GameApp::DrawInterface() {
    const Vec2 screen(Screen::Width(), Screen::Height());
    const float scale = InterfaceScale(screen);

    // The editing overlay covers the top buttons, which would otherwise take the press meant for its Done.
    if (!Gui::IsRepaint()) TextInput::DrawEditingOverlay();
    if (World() != nullptr) {
        DrawGame(scale, screen / scale);
    } else if (!DrawTitle(scale, screen / scale)) {
        // An announcement that fills the screen also leaves out the editing overlay on repaint.
        return;
    }
    if (Gui::IsRepaint()) TextInput::DrawEditingOverlay();
}

void GameApp::DrawReconnection(Vec2 size) {
    if (!_connection.Reconnecting()) return;
    // A true result means the player gave up waiting; the empty text leaves without a message.
    if (DrawReconnecting(size.X, size.Y, _connection.ReconnectSecondsLeft())) _connection.LeaveGame("");
}

void GameApp::DrawGame(float scale, Vec2 size) {
    // This overlay and the aim are drawn before the scale scope opens, so they get the scale as an
    // argument; the HUD below works in virtual units.
    _hud.DrawWorldOverlay(scale);
    _hud.DrawAim(scale);
    _notices.DrawFade();

    const Gui::ScaleScope virtualUnits(scale);
    // Whoever comes first takes a press, and whoever comes last lies on top. The overlay needs both.
    if (!Gui::IsRepaint()) DrawReconnection(size);
    _hud.DrawHud(size.X, size.Y, _connection.Reconnecting());
    if (Gui::IsRepaint()) DrawReconnection(size);
    DrawEnvironmentBadge(size.X);
}

bool GameApp::DrawTitle(float scale, Vec2 size) {
    _title.DrawBackground(_backdrop.Shown());

    const Gui::ScaleScope virtualUnits(scale);
    if (_title.DrawEventsOutsideGame(size.X, size.Y)) return false;
    _title.Draw(size.X, size.Y);
    return true;
}

void GameApp::OnPaused(bool paused) {
    // A mobile system may end a paused app without a quit call, so waiting for `OnQuitting` could
    // lose the fog.
    if (paused) _world.SaveFog();
    _connection.OnPaused(paused);
}

void GameApp::OnFocusChanged(bool focused) {
    if (focused) KeepScreenOn();
}

void GameApp::OnQuitting() {
    _world.SaveFog();
}

void GameApp::OnMessage(std::string_view method, std::string_view argument) {
    if (method == AccountFlows::GoogleMessage) GoogleSignInAndroid::Deliver(argument);
}

void GameApp::OnRemoved() {
    _world.Leave();
}

}  // namespace Tessaril::Client
