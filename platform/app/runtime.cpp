/*
 * Drives the app frame by frame over one host. Run repeats RunFrame, checks for an exit code and
 * sleeps until the next deadline. RunFrame takes in the host's events, resumes waiting work, steps
 * the scene, draws it and then the interface into one picture, and presents that. The services
 * live together in one struct and are shared by all these steps. While paused, the loop goes on
 * polling but does no other work until a lifecycle event comes.
 */
#include "platform/app/runtime.h"

#include <algorithm>
#include <utility>

#include "base/main_thread.h"
#include "platform/app/guarded.h"
#include "platform/app/run_state.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/app/wait.h"
#include "platform/audio/mixer.h"
#include "platform/gui/toolkit.h"
#include "platform/input/input.h"
#include "platform/input/screen_keyboard.h"
#include "platform/net/transfers.h"
#include "platform/scene/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/storage/assets.h"
#include "platform/storage/preference_store.h"

namespace Tessaril::Platform {
namespace {

constexpr double PausedPollSeconds = 0.1;

}  // namespace

/// Each may use those above it.
struct Runtime::Services {
    // The later members read App.Info because the info parameter has already been moved from. The
    // clock keeps a reference to the host, which must therefore outlive the services.
    Services(Host& host, AppInfo info)
        : App(std::move(info)),
          Clock([&host] { return host.Seconds(); }),
          Stored(App.Info.DataFolder),
          Sound(host.Audio()),
          Screen(host.Size()),
          Keyboard(App.Info.IsMobile),
          Interface(Assets::ReadBytes) {}

    // Members are built in this order and destroyed in reverse, so the scene goes first and the
    // application state last.
    ApplicationState App;
    FrameClock Clock;
    PreferenceStore Stored;
    Mixer Sound;
    Transfers Network;
    Waiters Waits;
    ScreenState Screen;
    InputState Input;
    KeyboardInput Keyboard;
    Gui::Toolkit Interface;
    SpritePainter Sprites;
    SceneGraph Scene;
};

Runtime::Runtime(Host& host, AppInfo info)
    : _host(host), _services(std::make_unique<Services>(host, std::move(info))) {}

Runtime::~Runtime() {
    _services->Scene.Broadcast([](Component& component) { component.OnQuitting(); });
    _services->Scene.Clear();
    // The actions may still use the services, which are destroyed only after this body.
    Guarded(EndRun);
}

int Runtime::Run() {
    const ApplicationState& app = _services->App;
    double frameEnd = _host.Seconds();
    while (true) {
        RunFrame();
        if (app.ExitCode) return *app.ExitCode;

        // Counting from the last deadline rather than from now keeps oversleeping from lowering the rate.
        const double capped = app.TargetFrameRate > 0 ? 1.0 / app.TargetFrameRate : 0;
        const double now = _host.Seconds();
        // At 60 frames per second the deadline moves on by about 16.7 ms. A frame that takes 10 ms
        // sleeps for the remaining 6.7; one that takes 30 is late, so the deadline becomes now,
        // the sleep is 0 and the lost time is not made up by a burst of frames.
        frameEnd = std::max(frameEnd + (_paused ? PausedPollSeconds : capped), now);
        _host.Sleep(frameEnd - now);
    }
}

void Runtime::RunFrame() {
    Services& services = *_services;
    _host.Poll(_events);
    // Input that arrives during a pause stays in the list until a lifecycle event lets
    // HandleEvents run.
    if (_paused && _events.Lifecycle.empty()) return;
    // After the poll, in which a phone spends its time in the background, and before the callback for coming back.
    services.Clock.BeginFrame();
    HandleEvents();
    // The events just handled may have begun a pause.
    if (_paused) return;
    services.Screen.Size = _host.Size();
    services.Input.BeginFrame(services.Screen.Size.Height);

    Guarded(MainThread::RunPosted);
    services.Network.Poll();
    services.Waits.ResumeDue();

    services.Scene.Step();
    services.Scene.StepLate();
    services.Scene.FreeDestroyed();

    DrawScene();
    DrawInterface();

    services.Waits.ResumeEndOfFrame();
    // A second sweep, for what the waiters resumed just above may have destroyed.
    services.Scene.FreeDestroyed();
    services.Stored.Step(services.Clock.Unscaled());
    UpdateTextInput();
    _host.Present(services.Screen.Picture);
}

void Runtime::HandleEvents() {
    for (InputEvent& event : _events.Input) {
        // The keyboard is asked first, and an event that it takes never reaches the game's input.
        if (!_services->Keyboard.Take(event)) _services->Input.Enqueue(std::move(event));
    }
    for (const LifecycleEvent event : _events.Lifecycle) Handle(event);
    // Poll appends, so events left here would be handled again in the next frame.
    _events.Input.clear();
    _events.Lifecycle.clear();
    if (_host.TakeKeyboardDismissal()) _services->Keyboard.Finish(KeyboardStatus::LostFocus);
}

void Runtime::Handle(LifecycleEvent event) {
    Services& services = *_services;
    // A pause counts as a loss of focus too, and both are dealt with before any component hears of
    // the change.
    if (event == LifecycleEvent::FocusLost || event == LifecycleEvent::Paused) {
        services.Input.Enqueue({.Type = InputEvent::Kind::FocusLost});
        services.Keyboard.Finish(KeyboardStatus::LostFocus);
    }
    switch (event) {
        case LifecycleEvent::Paused:
        case LifecycleEvent::Resumed: {
            const bool paused = event == LifecycleEvent::Paused;
            // The exchange stores the new state and gives the old one, so a repeated Paused or
            // Resumed causes no second broadcast or save.
            if (std::exchange(_paused, paused) == paused) break;
            services.Scene.Broadcast([paused](Component& component) { component.OnPaused(paused); });
            services.Sound.SetPaused(paused);
            // A phone may end a paused app without another word.
            if (paused) services.Stored.Save();
            break;
        }
        case LifecycleEvent::FocusGained:
        case LifecycleEvent::FocusLost: {
            const bool focused = event == LifecycleEvent::FocusGained;
            services.Scene.Broadcast([focused](Component& component) { component.OnFocusChanged(focused); });
            break;
        }
        // This only sets the exit code; Run returns once RunFrame is done.
        case LifecycleEvent::QuitAsked: Application::Quit(); break;
    }
}

void Runtime::DrawScene() {
    const Camera* camera = Camera::Main();
    DrawList& picture = _services->Screen.Picture;
    // The picture is reset even without a camera, so the interface is then drawn over plain black.
    picture.Reset((camera != nullptr ? camera->Background : Colors::Black).ToColor32());
    if (camera != nullptr) _services->Sprites.Paint(*camera, picture);
}

void Runtime::DrawInterface() {
    Services& services = *_services;
    const Vec2 size(static_cast<float>(services.Screen.Size.Width), static_cast<float>(services.Screen.Size.Height));
    services.Interface.RunFrame({size, services.Clock.Unscaled(), services.Input.Events()}, services.Screen.Picture,
                                [&services] { services.Scene.DrawInterface(); });
}

void Runtime::UpdateTextInput() {
    // The on-screen keyboard has no caret of its own to show.
    _host.SetTextInput(_services->Keyboard.Visible() ? Rect() : _services->Input.TextRequest());
}

}  // namespace Tessaril::Platform
