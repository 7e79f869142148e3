/*
 * Runs the app's real `Runtime` under a test's control. Input is queued in `Machine.Pending`, and
 * frames go through `Jump`, which moves the manual clock, drops the cached picture and runs the
 * runtime once; only `RunUntilQuit` leaves the loop to the runtime itself. `Start` and `Stop`
 * build and take down the runtime, while the log, the played sounds and the data folder last as
 * long as the `TestApp`. Log lines can come from other threads, so a mutex guards them.
 */
#include "tests/support/test_app.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "platform/app/launch.h"
#include "platform/app/run_state.h"
#include "platform/app/screen.h"
#include "platform/audio/mixer.h"
#include "platform/gui/toolkit.h"
#include "platform/scene/scene.h"
#include "shared/rules/catalog.h"
#include "shared/rules/premium_plans.h"

namespace Tessaril::Base {

// GoogleTest finds these functions by argument-dependent lookup, so they must stay in the
// namespace of the types they print.
void PrintTo(Color32 color, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", color.R, color.G, color.B, color.A);
}

void PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.X, point.Y);
}

void PrintTo(Rect rect, std::ostream* out) {
    *out << fmt::format("({}, {}, {} x {})", rect.X, rect.Y, rect.Width, rect.Height);
}

}  // namespace Tessaril::Base

namespace Tessaril::Testing {
namespace {

using Kind = InputEvent::Kind;

// Lets a test hang plain functions into the frame loop.
class Probe : public Component {
public:
    void StepFrame() override { Step(); }
    void DrawInterface() override { Draw(); }

    // Empty actions rather than unset functions, because calling an empty `std::function` throws
    // and a probe is usually given only one of the two.
    std::function<void()> Step = [] {};
    std::function<void()> Draw = [] {};
};

// Starts from the app's own description. Identifier, version and asset folder are replaced only
// when the options name them; the other fields are set in any case.
AppInfo Describe(const AppOptions& options, std::string dataFolder) {
    AppInfo info = DescribeApp(options.Arguments);
    if (!options.Identifier.empty()) info.Identifier = options.Identifier;
    if (!options.Version.empty()) info.Version = options.Version;
    if (!options.AssetFolder.empty()) info.AssetFolder = options.AssetFolder;
    info.DataFolder = std::move(dataFolder);
    info.IsDebug = options.Debug;
    info.IsEditor = options.Editor;
    info.IsMobile = options.Mobile;
    info.Kind = options.Mobile ? PlatformKind::Android : PlatformKind::Linux;
    info.Language = options.Language;
    info.DecimalMark = options.DecimalMark;
    return info;
}

}  // namespace

// The log is redirected before `Start`, so that messages from the start are kept too. `_redirect`
// is declared after the mutex and the vectors that `Record` uses, so those exist before it and
// outlive it.
TestApp::TestApp(AppOptions options)
    : Options(std::move(options)), _redirect([this](Log::Level level, std::string_view line) { Record(level, line); }) {
    Start();
}

TestApp::~TestApp() {
    // Comes first, so that errors logged while quitting count as well.
    Stop();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void TestApp::Start() {
    // An earlier test may have filled tables without any runtime to end its run.
    EndRun();
    Shared::Catalog::Reset();
    Shared::PremiumPlans::Reset();
    // Set before the runtime is built on this machine.
    Machine.Pixels = {Options.Width, Options.Height};
    Machine.Sound = Options.Audio;
    _runtime.emplace(Machine, Describe(Options, DataFolder()));
    // Added on each start, because each begins with fresh state. `Played` is not cleared, so it
    // spans restarts.
    Mixer::Current().Started.Add([this](const AudioClip& clip, float volume) {
        Played.push_back({clip.Name(), volume});
    });
    // Must be on before the first frame, or `Texts` would miss what that frame shows.
    Gui::Toolkit::Current().RecordTexts(true);
    // Last, because it makes scene objects and so needs the runtime.
    if (Options.Load) Options.Load();
}

// May be called again when already stopped, as the destructor does after a test's own `Stop`.
void TestApp::Stop() {
    _runtime.reset();
    _picture.reset();
    // Input that was never consumed must not reach the next start.
    Machine.Pending = {};
    // Otherwise `Type` would take a field from the ended run for a focused one.
    Machine.TextCaret.reset();
}

void TestApp::Restart() {
    Stop();
    Start();
}

bool TestApp::QuitAsked() const {
    return ApplicationState::Current().ExitCode.has_value();
}

void TestApp::OnStep(std::function<void()> action) {
    // Each call makes an object of its own, so several actions can run side by side.
    Scene::Create("Probe").Add<Probe>().Step = std::move(action);
}

void TestApp::OnInterface(std::function<void()> action) {
    Scene::Create("Probe").Add<Probe>().Draw = std::move(action);
}

void TestApp::Jump(double seconds) {
    Machine.Now += seconds;
    // The picture belongs to the frame before, so the next `Picture` has to capture again.
    _picture.reset();
    _runtime->RunFrame();
}

void TestApp::Frame(int count) {
    for (int i = 0; i < count; ++i) Jump(FrameSeconds);
}

void TestApp::Advance(double seconds, double frameSeconds) {
    const double end = Machine.Now + seconds;
    // Shares out the time that is left on each round, so rounding errors do not add up and the
    // last frame ends at `end`. For example, 0.1 s in frames of 0.03 s gives 3 frames of about
    // 0.033 s. At least one frame runs, however short the time.
    for (long left = std::max(1L, std::lround(seconds / frameSeconds)); left > 0; --left) {
        Jump((end - Machine.Now) / static_cast<double>(left));
    }
}

bool TestApp::AdvanceUntil(const std::function<bool()>& done, double maxSeconds) {
    // Tests `done` before the first frame, so a condition that already holds costs none, and again
    // after each frame before the deadline is looked at.
    for (const double deadline = Machine.Now + maxSeconds; !done(); Frame()) {
        if (Machine.Now >= deadline) return false;
    }
    return true;
}

bool TestApp::PumpUntil(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    // The limit uses the real clock, as the manual one does not move here.
    for (const auto deadline = std::chrono::steady_clock::now() + 1min; !done(); Jump(0)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // Gives other threads time to work instead of spinning.
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void TestApp::Send(InputEvent event) {
    Machine.Pending.Input.push_back(std::move(event));
}

void TestApp::Send(LifecycleEvent event) {
    Machine.Pending.Lifecycle.push_back(event);
}

void TestApp::Deliver(InputEvent event) {
    Send(std::move(event));
    Frame();
}

void TestApp::Point(Kind byMouse, Kind byFinger, Vec2 position) {
    // Kept for `Release`, which is given no position.
    _pointer = position;
    Deliver({.Type = Options.Mobile ? byFinger : byMouse, .Position = position});
}

void TestApp::Press(Vec2 position) {
    // A mouse has to be over its target before the button goes down. Both events go into the same
    // frame; a finger needs no such move.
    if (!Options.Mobile) Send({.Type = Kind::MouseMove, .Position = position});
    Point(Kind::MouseDown, Kind::TouchDown, position);
}

void TestApp::MoveTo(Vec2 position) {
    Point(Kind::MouseMove, Kind::TouchMove, position);
}

void TestApp::Release() {
    Point(Kind::MouseUp, Kind::TouchUp, _pointer);
}

void TestApp::Tap(Vec2 position) {
    // Press and release each get their own frame, so the app sees the pointer held in between.
    Press(position);
    Release();
}

void TestApp::Drag(Vec2 from, Vec2 to, int moves) {
    Press(from);
    // The last move lands exactly on `to`: with 4 moves from x = 0 to x = 100 the stops are 25,
    // 50, 75 and 100.
    for (int i = 1; i <= moves; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
    Release();
}

void TestApp::FingerDown(int finger, Vec2 position) {
    Deliver({.Type = Kind::TouchDown, .Position = position, .Finger = finger});
}

void TestApp::FingerMove(int finger, Vec2 position) {
    Deliver({.Type = Kind::TouchMove, .Position = position, .Finger = finger});
}

void TestApp::FingerUp(int finger, Vec2 position) {
    Deliver({.Type = Kind::TouchUp, .Position = position, .Finger = finger});
}

void TestApp::Wheel(Vec2 position, float notches) {
    // Puts the mouse over the target first, as a wheel turn goes to what lies under it. `_pointer`
    // stays as it was.
    Send({.Type = Kind::MouseMove, .Position = position});
    Deliver({.Type = Kind::Wheel, .Position = position, .Scroll = {0, notches}});
}

void TestApp::KeyDown(Key key, KeyModifiers modifiers) {
    Deliver({.Type = Kind::KeyDown, .KeyCode = key, .Modifiers = modifiers});
}

void TestApp::KeyUp(Key key) {
    Deliver({.Type = Kind::KeyUp, .KeyCode = key});
}

void TestApp::PressKey(Key key, KeyModifiers modifiers) {
    KeyDown(key, modifiers);
    KeyUp(key);
}

void TestApp::Type(std::string_view text) {
    // Gives a field that was only just focused its frame to ask for text.
    if (!Machine.TextCaret) Frame();
    if (Machine.TextCaret) Deliver({.Type = Kind::Text, .Text = std::string(text)});
}

void TestApp::Resize(int width, int height) {
    Machine.Pixels = {width, height};
    Frame();
}

std::span<const Gui::DrawnText> TestApp::Texts() const {
    return Gui::Toolkit::Current().DrawnTexts();
}

std::optional<Gui::DrawnText> TestApp::FindText(std::string_view text) const {
    const auto texts = Texts();
    // Searches backwards, because what is drawn last lies on top. The result is a copy, so it
    // stays usable after further frames.
    const auto found = std::ranges::find(texts.rbegin(), texts.rend(), text, &Gui::DrawnText::Text);
    return found == texts.rend() ? std::nullopt : std::optional(*found);
}

bool TestApp::Shows(std::string_view fragment) const {
    return std::ranges::any_of(
        Texts(), [fragment](const auto& drawn) { return drawn.Text.find(fragment) != std::string::npos; });
}

void TestApp::TapText(std::string_view text) {
    if (const auto drawn = FindText(text)) {
        Tap(drawn->Bounds.Center());
        return;
    }
    // Lists what is shown, so that the failure can be understood without a picture.
    std::string shown;
    for (const Gui::DrawnText& drawn : Texts()) shown += "\n  " + drawn.Text;
    ADD_FAILURE() << "No text \"" << text << "\" to tap among:" << shown;
}

// The reference holds only until the next frame or `Stop`, which drop the picture.
const Image& TestApp::Picture() {
    if (!_picture) _picture = Screen::Capture();
    return *_picture;
}

Color32 TestApp::Pixel(int x, int y) {
    const Image& picture = Picture();
    // The image counts its rows from the bottom, positions from the top: at a height of 720, y = 0
    // reads row 719.
    if (picture.Contains(x, y)) return picture.At(x, picture.Height() - 1 - y);
    ADD_FAILURE() << "Pixel (" << x << ", " << y << ") is off the screen.";
    return {};
}

void TestApp::SavePng(const std::string& path) {
    EXPECT_TRUE(Screen::SaveCapture(path)) << path;
}

void TestApp::Record(Log::Level level, std::string_view line) {
    const std::scoped_lock lock(_logMutex);
    _log.emplace_back(line);
    // An error is kept in both lists, so `ForgetLog` cannot hide it from the check at the end.
    if (level == Log::Level::Error) _errors.emplace_back(line);
}

std::vector<std::string> TestApp::LogLines() const {
    const std::scoped_lock lock(_logMutex);
    // A copy, so that the caller can go through it without the lock.
    return _log;
}

int TestApp::CountLogged(std::string_view fragment) const {
    const auto contains = [fragment](const std::string& line) { return line.find(fragment) != std::string::npos; };
    // Takes no lock of its own: `LogLines` does, and a `std::mutex` must not be locked twice by
    // one thread.
    return static_cast<int>(std::ranges::count_if(LogLines(), contains));
}

std::vector<std::string> TestApp::TakeErrors() {
    const std::scoped_lock lock(_logMutex);
    // Hands out and empties the list under one lock, so an error logged meanwhile is neither lost
    // nor given twice.
    return std::exchange(_errors, {});
}

void TestApp::ForgetLog() {
    const std::scoped_lock lock(_logMutex);
    _log = {};
}

}  // namespace Tessaril::Testing
