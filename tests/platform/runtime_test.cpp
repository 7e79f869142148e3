/*
 * Checks the app runtime mostly by letting components, tasks and callbacks append words to a
 * shared Trace and comparing the whole list with the expected order. TestApp supplies a clock that
 * moves only when a test runs frames, jumps or changes Machine.Now, so times can be compared
 * exactly or nearly so. The launch tests at the end call Launch in child processes instead and
 * judge it by exit code and error output.
 */
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/main_thread.h"
#include "platform/app/launch.h"
#include "platform/app/run_state.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/app/wait.h"
#include "platform/graphics/image_codec.h"
#include "platform/gui/gui.h"
#include "platform/scene/scene.h"
#include "tests/support/test_app.h"

namespace Tessaril::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

class Tracer : public Component {
public:
    Tracer(Trace& trace, std::string name) : _trace(trace), _name(std::move(name)) {}

    void RunStartup() override { Note("startup"); }
    void StepFrame() override {
        Note("step");
        if (Step) Step();
    }
    void StepLateFrame() override { Note("late"); }
    void OnPaused(bool paused) override {
        Note(paused ? "paused" : fmt::format("resumed at {:.0f}", Time::Unscaled()));
    }
    void OnFocusChanged(bool focused) override { Note(focused ? "focused" : "unfocused"); }
    void OnQuitting() override { Note("quitting"); }
    void OnMessage(std::string_view method, std::string_view text) override {
        Note(fmt::format("{}({})", method, text));
    }
    void OnRemoved() override { Note("removed"); }

    std::function<void()> Step;

private:
    void Note(const std::string& what) { _trace.push_back(_name + " " + what); }

    // Components write here even while the app shuts down, so tests declare the trace before the
    // app.
    Trace& _trace;
    std::string _name;
};

Tracer& AddTracer(Trace& trace, const std::string& name, SceneObject* parent = nullptr) {
    return (parent != nullptr ? parent->CreateChild(name) : Scene::Create(name)).Add<Tracer>(trace, name);
}

// The coroutine goes on after the caller's statement has ended: note is taken by value so that it
// lives on, while trace must outlive the task.
Task<> NoteAfter(Task<> wait, Trace& trace, std::string note) {
    co_await wait;
    trace.push_back(std::move(note));
}

TEST(Runtime, RunsPostedWorkBeforeTheSteps) {
    Trace trace;
    TestApp app;
    app.OnStep([&] { trace.emplace_back("step"); });
    MainThread::Post([&] { trace.emplace_back("posted"); });
    app.Frame();
    EXPECT_THAT(trace, ElementsAre("posted", "step"));
}

TEST(Runtime, RunsAFrameInOrder) {
    Trace trace;
    TestApp app;
    TaskScope tasks;
    Tracer& first = AddTracer(trace, "a");
    Tracer& doomed = AddTracer(trace, "doomed");
    // doomed is destroyed before its turn, so it gets neither startup nor step, only its removal
    // after the late steps. The object created here still gets both in the same frame.
    first.Step = [&] {
        doomed.Object().Destroy();
        AddTracer(trace, "new");
    };
    tasks.Start(NoteAfter(Wait::EndOfFrame(), trace, "end of frame"));
    tasks.Start(NoteAfter(Wait::NextFrame(), trace, "timer"));
    app.OnInterface([&] {
        // The interface callback can run more than once a frame, so repeats are folded into one
        // entry. back() needs an entry to look at, which the earlier stages have written.
        if (trace.back() != "interface") trace.emplace_back("interface");
    });

    app.Frame();
    EXPECT_THAT(trace, ElementsAre("timer", "a startup", "a step", "new startup", "new step", "a late", "new late",
                                   "doomed removed", "interface", "end of frame"));
}

TEST(Runtime, AnExceptionEndsOnlyItsOwnStep) {
    TestApp app;
    int steps = 0;
    app.OnStep([] { throw std::runtime_error("broken step"); });
    app.OnStep([&] { ++steps; });
    app.Frame(2);
    EXPECT_EQ(steps, 2);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("broken step"), HasSubstr("broken step")));
}

TEST(Runtime, OnlyTheGameClockIsCapped) {
    TestApp app;
    app.Advance(1);
    app.Jump(5);
    // Moves the machine's clock without a frame. RealMs sees it and gives 6.25 seconds, while the
    // other values date from the last frame.
    app.Machine.Now += 0.25;
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
    // One second of ordinary frames plus the jump, whose five seconds are capped at 1/3.
    EXPECT_FLOAT_EQ(Time::Now(), 4.0f / 3);
    EXPECT_FLOAT_EQ(Time::UnscaledDelta(), 5);
    EXPECT_FLOAT_EQ(Time::Unscaled(), 6);
    EXPECT_NEAR(Time::RealMs(), 6250, 1e-6);
    EXPECT_EQ(Time::Frame(), 61);
}

TEST(Runtime, WaitsFollowTheirClockAndEndWithTheirOwner) {
    Trace trace;
    TestApp app;
    TaskScope tasks;
    tasks.Start(NoteAfter(Wait::Seconds(1), trace, "game"));
    tasks.Start(NoteAfter(Wait::RealSeconds(1), trace, "real"));
    // The temporary scope dies at the end of this statement and takes its task along.
    TaskScope().Start(NoteAfter(Wait::NextFrame(), trace, "dropped"));

    app.Jump(2);
    EXPECT_THAT(trace, ElementsAre("real"));
    // The jump moved the game clock by only 1/3. Thirty-nine frames of 1/60 bring it to about
    // 0.98, and the fortieth to 1.
    app.Frame(39);
    EXPECT_THAT(trace, ElementsAre("real"));
    app.Frame();
    EXPECT_THAT(trace, ElementsAre("real", "game"));
}

TEST(Runtime, ATaskThatKeepsWaitingTakesOneTurnPerFrame) {
    for (Task<> (*wait)() : {&Wait::NextFrame, &Wait::EndOfFrame}) {
        TestApp app;
        int turns = 0;
        const auto loop = [&]() -> Task<> {
            for (;; ++turns) co_await wait();
        };
        // A lambda coroutine reads its captures from the lambda object, so loop must live as long
        // as the task.
        const Task<> task = loop();
        app.Frame(3);
        EXPECT_EQ(turns, 3);
    }
}

TEST(Runtime, SleepsToTheCapWithoutCatchingUpAfterAStall) {
    TestApp app;
    Application::SetTargetFrameRate(20);
    std::vector<double> starts;
    app.OnStep([&] {
        starts.push_back(Time::RealMs());
        // At 20 frames a second, starts are 50 ms apart. The second step begins at 50 and takes
        // 200, so the third starts at once at 250 and the fourth at 300: missed frames are not
        // made up.
        app.Machine.Now += starts.size() == 2 ? 0.2 : 0.01;
        if (starts.size() == 4) Application::Quit(3);
    });
    EXPECT_EQ(app.RunUntilQuit(), 3);
    EXPECT_THAT(starts, testing::Pointwise(testing::DoubleNear(1e-6), {0.0, 50.0, 250.0, 300.0}));
}

TEST(Runtime, ReportsTheLifecycleAndStandsStillWhilePaused) {
    Trace trace;
    TestApp app;
    AddTracer(trace, "a");
    app.Send(LifecycleEvent::FocusLost);
    app.Send(LifecycleEvent::Paused);
    app.Send(LifecycleEvent::Paused);
    // Neither startup nor a step happens during these 30 seconds. The unscaled clock counts them,
    // the game clock does not.
    app.Advance(30);
    app.Send(LifecycleEvent::Resumed);
    app.Send(LifecycleEvent::FocusGained);
    app.Send(LifecycleEvent::QuitAsked);
    EXPECT_EQ(app.RunUntilQuit(), 0);
    EXPECT_LT(Time::Now(), 0.5f);
    app.Stop();
    EXPECT_THAT(trace, ElementsAre("a unfocused", "a paused", "a resumed at 30", "a focused", "a startup", "a step",
                                   "a late", "a quitting", "a removed"));
}

TEST(Runtime, ARestartDropsRunStateAndKeepsTheDataFolder) {
    struct Table {
        int Entries = 0;
    };
    TestApp app;
    RunState<Table>().Entries = 7;
    Files::WriteAtomic(Application::Info().DataFolder + "/kept", "yes");
    // Makes the frame count nonzero, so that the zero after the restart proves a reset.
    app.Frame();
    app.Restart();
    EXPECT_EQ(RunState<Table>().Entries, 0);
    EXPECT_EQ(Time::Frame(), 0);
    EXPECT_EQ(Files::ReadText(Application::Info().DataFolder + "/kept"), "yes");
}

TEST(TestApp, TapsTheTopmostOfEqualTextsByMouseOrFinger) {
    for (const bool mobile : {false, true}) {
        TestApp app({.Mobile = mobile});
        std::string result = "waiting";
        app.OnInterface([&] {
            // The buttons are placed in doubled units, so TapText has to convert to screen
            // coordinates.
            const Gui::ScaleScope scaled(2);
            if (Gui::Button({0, 0, 100, 40}, "Go", Gui::LabelStyle())) result = "pressed first";
            if (Gui::Button({200, 100, 100, 40}, "Go", Gui::LabelStyle())) result = "pressed second";
            Gui::Label({0, 200, 300, 40}, result, Gui::LabelStyle());
        });
        app.Frame();
        app.TapText("Go");
        EXPECT_TRUE(app.Shows("second"));
        EXPECT_FALSE(app.Shows("waiting"));
    }
}

TEST(Application, OpensOnlyWebAndStoreLinks) {
    TestApp app;
    for (const char* url : {"HTTPS://example.com", "market://details?id=a", "file:///bin/sh", "/bin/sh", "--help"}) {
        // The scheme is compared without regard to case, and an accepted link is handed on
        // unchanged.
        Application::OpenUrl(url);
    }
    EXPECT_THAT(app.Machine.OpenedUrls, ElementsAre("HTTPS://example.com", "market://details?id=a"));
}

TEST(Application, ReadsTheCommandLine) {
    const AppInfo info{.Arguments = {"-a", "1", "-b"}};
    EXPECT_EQ(info.ArgumentAfter("-a"), "1");
    EXPECT_TRUE(info.HasArgument("-b"));
    EXPECT_EQ(info.ArgumentAfter("-b"), std::nullopt);

    EXPECT_EQ(ParseScreenSize("2400x1080"), (ScreenSize{2400, 1080}));
    // A size is two positive numbers and nothing else, not even a trailing space. 9000 is over the
    // limit, and the last width does not fit a 32-bit int.
    for (const char* bad :
         {"", "800", "800x", "0x600", "-800x600", "800x600x2", "800x600 ", "9000x600", "99999999999x1"}) {
        EXPECT_EQ(ParseScreenSize(bad), std::nullopt) << bad;
    }
}

TEST(Scene, DestructionIsDeferredAndTakesChildrenAndHandlesAlong) {
    Trace trace;
    TestApp app;
    const Handle<Tracer> parent = AddTracer(trace, "parent");
    const Handle<Tracer> child = AddTracer(trace, "child", &parent->Object());

    parent->Object().Destroy();
    child->Object().Destroy();
    // Handles keep working until the frame has run, but Find already passes over objects marked
    // for destruction.
    EXPECT_TRUE(parent && child);
    EXPECT_EQ(Scene::Find<Tracer>(), nullptr);
    EXPECT_THAT(trace, IsEmpty());

    app.Frame();
    EXPECT_THAT(trace, ElementsAre("parent removed", "child removed"));
    EXPECT_FALSE(parent || child);
    EXPECT_THROW(parent->Object(), std::logic_error);
}

TEST(Scene, ChildrenFollowTheirParentsPlacement) {
    const TestApp app;
    SceneObject& parent = Scene::Create("parent", {10, 20, 1});
    parent.LocalRotation = 90;
    parent.LocalScale = 2;
    SceneObject& child = parent.CreateChild("child", {1, 0, -0.25f});
    // The offset 1,0 is doubled and turned by 90 degrees to 0,2, then added to 10,20. Depth is
    // scaled too: 1 + 2 * -0.25 = 0.5.
    EXPECT_LT(Distance(child.Position().XY(), {10, 22}), 1e-5f);
    EXPECT_FLOAT_EQ(child.Position().Z, 0.5f);

    child.SetPosition({4, 20, 1});
    // The same steps backwards: 4,20 minus 10,20 is -6,0, which turns back to 0,6 and halves to
    // 0,3.
    EXPECT_LT(Distance(child.LocalPosition.XY(), {0, 3}), 1e-5f);
}

TEST(Scene, AMessageReachesOnlyTheNamedObject) {
    Trace trace;
    const TestApp app;
    AddTracer(trace, "b", &AddTracer(trace, "a").Object());
    Scene::SendMessage("b", "OnAnswer", "1|ok");
    Scene::SendMessage("nobody", "OnAnswer", "");
    EXPECT_THAT(trace, ElementsAre("b OnAnswer(1|ok)"));
    EXPECT_TRUE(app.Logged("nobody"));
}

/// Each launch gets a process of its own, with no display.
class LaunchDeathTest : public testing::Test {
protected:
    // The threadsafe style runs the test binary anew for each death test instead of going on from
    // a fork of this process and its threads.
    LaunchDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    [[noreturn]] static void Run(const char* driver, Output output, std::vector<std::string> arguments,
                                 const std::function<void()>& load) {
        // Clears what the surrounding session may have set, so that the driver argument decides.
        // SDL_NO_SIGNAL_HANDLERS would keep SDL from turning signals into a quit.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_NO_SIGNAL_HANDLERS"})
            unsetenv(name);
        driver != nullptr ? setenv("SDL_VIDEODRIVER", driver, 1) : unsetenv("SDL_VIDEODRIVER");
        int exitCode = 0;
        {
            // Sits in a block of its own because _Exit runs no destructors, and the folder has to
            // be cleaned up before it.
            const TempFolder data;
            setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
            exitCode = Launch(DescribeApp(std::move(arguments)), output, load);
        }
        // Not `exit`: the leak check would blame us for Mesa.
        std::_Exit(exitCode);
    }
};

TEST_F(LaunchDeathTest, SaysWhyItCannotStart) {
    // Ends with code 0 if the launch gets this far, so code 1 means that it failed earlier.
    const auto quit = [] { Application::Quit(); };
    EXPECT_EXIT(Run(nullptr, Output::Window, {}, quit), testing::ExitedWithCode(1), "Nenhuma tela");
    EXPECT_EXIT(Run("offscreen", Output::Window, {"-screenSize", "big"}, quit), testing::ExitedWithCode(1),
                "screenSize");
}

TEST_F(LaunchDeathTest, QuitsInOrderOnASignal) {
    struct Signaller : Component {
        explicit Signaller(int number) : Number(number) {}
        // Raised in the middle of a frame; the process has to leave through OnQuitting with code 0
        // instead of being killed by the signal.
        void RunStartup() override { std::raise(Number); }
        void OnQuitting() override { Log::Info("quitting at {}x{}", Screen::Width(), Screen::Height()); }
        int Number;
    };
    for (const int number : {SIGINT, SIGTERM}) {
        // A test run in the background inherits an ignored SIGINT.
        std::signal(number, SIG_DFL);
        const auto load = [number] { Scene::Create("app").Add<Signaller>(number); };
        EXPECT_EXIT(Run("offscreen", Output::Window, {}, load), testing::ExitedWithCode(0), "quitting at 1280x720");
    }
}

TEST_F(LaunchDeathTest, RendersToAFileWithoutADisplay) {
    const auto load = [] {
        const std::string path = Application::Info().DataFolder + "/shot.png";
        Screen::SaveCapture(path);
        // Takes the size from the written file and not from Screen, so the check covers the
        // encoded picture itself.
        const Image shot = DecodeImage(Files::ReadBytes(path)).value();
        Log::Info("saved {}x{}", shot.Width(), shot.Height());
        Application::Quit();
    };
    EXPECT_EXIT(Run(nullptr, Output::ImageFile, {"-screenSize", "240x108"}, load), testing::ExitedWithCode(0),
                "saved 240x108");
}

}  // namespace
}  // namespace Tessaril::Testing
