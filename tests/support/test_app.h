#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "platform/app/application.h"
#include "platform/app/runtime.h"
#include "platform/gui/drawn_text.h"
#include "tests/base/temp_folder.h"
#include "tests/support/test_host.h"

namespace Tessaril::Base {

void PrintTo(Color32 color, std::ostream* out);
void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(Rect rect, std::ostream* out);

}  // namespace Tessaril::Base

namespace Tessaril::Testing {

struct AppOptions {
    int Width = 1280;
    int Height = 720;
    bool Debug = false;
    bool Editor = false;
    /// An Android phone: `Tap` and `Drag` use a finger, and there is an on-screen keyboard.
    bool Mobile = false;
    AudioOutput Audio = AudioOutput::None;
    std::string Language = "en";
    char DecimalMark = '.';
    std::vector<std::string> Arguments{};
    /// When empty: the build's identifier and version, the built assets, and a temporary data folder.
    std::string Identifier{};
    std::string Version{};
    std::string AssetFolder{};
    std::string DataFolder{};
    /// Runs before the first frame of each start, to make the first scene objects.
    std::function<void()> Load{};
};

struct PlayedClip {
    std::string Name;
    float Volume;
};

/// A real `Runtime` on a manual clock, with injected input and a captured log. Nothing is drawn with OpenGL until
/// pixels are asked for. Every start begins with fresh `RunState`. Positions are pixels from the top-left corner.
///
/// An error that is logged, such as an exception in a step or a pass, fails the test unless `TakeErrors` collects it.
class TestApp {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    explicit TestApp(AppOptions options = {});
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;
    ~TestApp();

    /// Quits in order and starts again on the same data folder, with `Options` as they are now.
    void Restart();
    /// Quits in order. Only the log and the data folder may be used until `Restart`.
    void Stop();
    /// Runs the real loop, with its frame-rate cap, until the app quits; gives the exit code.
    int RunUntilQuit() { return _runtime->Run(); }
    bool QuitAsked() const;

    /// Runs `action` as a per-frame step, or in every interface pass, until the app stops.
    void OnStep(std::function<void()> action);
    void OnInterface(std::function<void()> action);

    // Time.
    void Frame(int count = 1);
    /// Frames of about `frameSeconds` that add up to exactly `seconds`.
    void Advance(double seconds, double frameSeconds = FrameSeconds);
    /// One frame that comes `seconds` after the last.
    void Jump(double seconds);
    /// Frames until `done` holds, for at most `maxSeconds` of the manual clock. False when it never did.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& done, double maxSeconds = 60);
    /// For sockets and threads: frames with the clock standing still until `done` holds, for at most a real minute.
    [[nodiscard]] bool PumpUntil(const std::function<bool()>& done);

    // Input. Each call runs the frames that it needs; `Send` only queues.
    void Send(InputEvent event);
    void Send(LifecycleEvent event);
    /// The pointer is the mouse, or finger 0 on a phone.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release();
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int moves = 4);
    void FingerDown(int finger, Vec2 position);
    void FingerMove(int finger, Vec2 position);
    void FingerUp(int finger, Vec2 position);
    /// Positive notches turn away from the player, which scrolls up.
    void Wheel(Vec2 position, float notches);
    void KeyDown(Key key, KeyModifiers modifiers = {});
    void KeyUp(Key key);
    void PressKey(Key key, KeyModifiers modifiers = {});
    /// Into the focused field or the on-screen keyboard. As on a real machine, it is lost when neither is there.
    void Type(std::string_view text);
    void Resize(int width, int height);

    // The last frame's picture.
    /// The texts that the toolkit showed, in drawing order.
    std::span<const Gui::DrawnText> Texts() const;
    /// The topmost text that is exactly `text`.
    std::optional<Gui::DrawnText> FindText(std::string_view text) const;
    /// Whether any text contains `fragment`.
    bool Shows(std::string_view fragment) const;
    /// Taps the middle of `FindText(text)`. When there is none the test fails, listing what is shown.
    void TapText(std::string_view text);
    /// Draws it with OpenGL, once per frame at most.
    const Image& Picture();
    Color32 Pixel(int x, int y);
    void SavePng(const std::string& path);

    // The log, since the first start.
    std::vector<std::string> LogLines() const;
    /// The number of lines, of any level, that contain `fragment`.
    int CountLogged(std::string_view fragment) const;
    bool Logged(std::string_view fragment) const { return CountLogged(fragment) > 0; }
    /// The errors logged since the last call, which then no longer fail the test.
    std::vector<std::string> TakeErrors();
    /// Drops the lines kept so far, but not the errors, so that a long run's memory is the app's own.
    void ForgetLog();

    std::string DataFolder() const { return Options.DataFolder.empty() ? _folder.Path() : Options.DataFolder; }

    AppOptions Options;
    TestHost Machine;
    /// Every sound that has started, oldest first.
    std::vector<PlayedClip> Played;

private:
    void Start();
    void Record(Log::Level level, std::string_view line);
    void Deliver(InputEvent event);
    void Point(InputEvent::Kind byMouse, InputEvent::Kind byFinger, Vec2 position);

    TempFolder _folder;
    mutable std::mutex _logMutex;
    std::vector<std::string> _log;
    std::vector<std::string> _errors;
    Log::Redirect _redirect;
    std::optional<Runtime> _runtime;
    std::optional<Image> _picture;
    Vec2 _pointer;
};

}  // namespace Tessaril::Testing
