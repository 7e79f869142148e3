#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "base/encoding.h"
#include "base/files.h"
#include "base/json.h"
#include "client/content/content_store.h"
#include "client/content/l10n.h"
#include "platform/app/launch.h"
#include "platform/graphics/image_codec.h"
#include "platform/storage/preferences.h"
#include "tests/client/app/test_game.h"
#include "tests/e2e/endurance.h"
#include "tests/e2e/process.h"

namespace Tessaril::Testing {
namespace {

using namespace Client;

// `display` is "DISPLAY=:7" to use a screen or the bare "DISPLAY" to have none, as Process unsets
// a name without a value.
std::vector<std::string> GameEnvironment(const TempFolder& home, const std::string& display) {
    return {display,
            "WAYLAND_DISPLAY",
            "SDL_VIDEODRIVER",
            "LANG=en_US.UTF-8",
            "LANGUAGE",
            "ALSOFT_DRIVERS=null",
            "XDG_DATA_HOME=" + home.Path(),
            "XDG_RUNTIME_DIR=" + home.Path()};
}

/// Where to click, learnt by going the same way in-process.
struct Route {
    Vec2 Password;
    Vec2 World;
    Vec2 Play;
    Position Start;
};

// Each place is read while its own screen is showing, so the order of steps matters. The clicks
// use the places unscaled, so both windows have to be laid out alike.
Route Rehearse() {
    TestGame game({.Debug = DescribeApp({}).IsDebug});
    Route route{.Start = game.Server.State(game.Server.AddCharacter()).Position};
    game.WaitFor(AppScreen::Login);
    route.Password = game.FieldUnder("ui.login.password");
    game.SignIn();
    route.World = game.FindText(StandIn::WorldName).value().Bounds.Center();
    game.ChooseWorld();
    route.Play = game.FindText(L10n::T("ui.characters.play")).value().Bounds.Center();
    return route;
}

/// A copy of the game that knows `server`, for a player who has signed in before.
std::string Install(const TempFolder& home, std::string_view server) {
    std::filesystem::copy_file(TESSARIL_PROGRAM, home / "tessaril");
    LinkAssets(DescribeApp({}).AssetFolder, home / "assets", server);

    // Preferences takes no folder, so an app on this one has to be up while the email is set. The
    // program finds it through XDG_DATA_HOME, and only the password is left to type.
    const TestApp earlierRun({.DataFolder = home / "Tessaril"});
    Preferences::SetString("email", StandIn::DemoEmail);
    return home / "tessaril";
}

TEST(Program, SignsInEntersTheWorldAndWalks) {
    const Route route = Rehearse();

    Process server({TESSARIL_STANDIN, "--port", "0", "--demo", "--plain", "--trace"});
    // 3>&1 comes first, so the display number goes to the kept output and everything else to
    // /dev/null. The empty text below then matches the first line, say "7", which gives
    // "DISPLAY=:7".
    Process screen(
        {"sh", "-c", "exec Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>&1 >/dev/null 2>&1"});
    const std::string display = "DISPLAY=:" + screen.WaitFor("");

    const TempFolder home;
    Process game({Install(home, server.WaitFor("Listening on ")), "-screenSize", "1280x720"},
                 GameEnvironment(home, display));

    const auto xdotool = [&](const std::string& commands) {
        // The server runs on without the game, so its WaitFor would nudge in vain for two minutes.
        if (!game.Running()) throw std::runtime_error("The game has ended:\n" + game.Output());
        Process({"sh", "-c", "exec xdotool " + commands}, {display}).Wait();
    };
    const auto click = [&](Vec2 at) {
        xdotool(Text::Fill("mousemove {0} {1} click 1", RoundToInt(at.X), RoundToInt(at.Y)));
    };

    // A slow machine may miss input, so each step is repeated until the server has seen its effect.
    server.WaitFor("GET /events");
    xdotool("search --sync --onlyvisible --name Tessaril windowfocus");
    server.WaitFor("GET /worlds", [&] {
        click(route.Password);
        // Selects what an earlier try typed, so that a repeat replaces it.
        xdotool("sleep 0.2 key ctrl+a");
        xdotool(Text::Concat("type ", StandIn::DemoPassword));
        xdotool("key Return");
    });
    server.WaitFor("GET /characters", [&] { click(route.World); });
    server.WaitFor("Aria enters the world", [&] { click(route.Play); });
    // The first matching line counts, so extra steps from repeated nudges do not change the
    // result.
    const std::string step = server.WaitFor("Aria steps to ", [&] { xdotool("keydown d sleep 0.1 keyup d"); });
    EXPECT_EQ(step, (Position{route.Start.X + 1, route.Start.Y, route.Start.Z}.ToString()));

    // Zero needs an orderly end on SIGTERM; dying of it would give 128 + 15 = 143.
    EXPECT_EQ(game.Terminate(), 0) << game.Output();
    server.WaitFor("Aria leaves the world");
    EXPECT_EQ(server.Terminate(), 0) << server.Output();
}

TEST(Program, SavesAPreviewWithoutADisplay) {
    const TempFolder home;
    const std::string picture = home / "inventory.png";
    Process game({TESSARIL_PROGRAM, "-uiPreview", "inventory", "-previewOut", picture, "-screenSize", "800x360"},
                 GameEnvironment(home, "DISPLAY"));

    ASSERT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_EQ(DecodeImage(Files::ReadBytes(picture)).value().Width(), 800);
}

/// Whether every entry of the index of downloads under `content` is the digest of its file.
testing::AssertionResult IndexIsTrue(const std::string& content) {
    const std::string index = Files::Join(content, "applied.json");
    // A kill before the first index was written leaves none, which is fine.
    if (!Files::Exists(index)) return testing::AssertionSuccess();
    for (const auto& [path, hash] : Json::Parse(Files::ReadText(index)).Members()) {
        const std::string file = Files::Join(content, path);
        if (!Files::Exists(file)) return testing::AssertionFailure() << path << " is listed but gone";
        const std::string digest = Sha256Hex(Files::ReadBytes(file));
        if (digest != hash.String()) return testing::AssertionFailure() << path << " is listed as another copy";
    }
    return testing::AssertionSuccess();
}

TEST(Program, RecoversFromBeingKilledDuringAnUpdate) {
    constexpr int FileCount = 12;
    const auto pathOf = [](int file) { return Text::Concat("Notes/file", file); };
    const TempFolder home;
    const std::string program = Install(home, "");
    TestGame next({.DataFolder = home / "Tessaril"});
    // Only the app stops; its server goes on for the program, which now has the shared data folder
    // to itself.
    next.Stop();
    Files::WriteAtomic(home / "assets/login-server.txt", next.Server.Url());
    std::vector<std::string> environment = GameEnvironment(home, "DISPLAY");
    std::ranges::replace(environment, std::string("SDL_VIDEODRIVER"), std::string("SDL_VIDEODRIVER=offscreen"));

    Dice dice;
    for (int round = 0; round < Amount(2, 200) && !HasFailure(); ++round) {
        // The number makes each round's files differ from the last, so they are downloaded anew;
        // JSON allows the trailing spaces.
        const std::string text = Text::Concat("[", round, "]", std::string(20'000, ' '));
        for (int file = 0; file < FileCount; ++file) next.Server.Publish(pathOf(file) + ".json", text);

        const auto downloads = [&] { return next.Server.Requests("/client/content/files/**").size(); };
        // From the first to the twelfth request of this round: with 12 so far and a roll of 3, the
        // kill waits for number 16.
        const std::size_t fatal = downloads() + 1 + dice.Below(FileCount);
        {
            Process doomed({program, "-screenSize", "320x240"}, environment);
            while (downloads() < fatal && doomed.Running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_TRUE(doomed.Running()) << doomed.Output();
            // Only spreads the kills over storing a file, the index and the preferences.
            std::this_thread::sleep_for(std::chrono::microseconds(dice.Below(60'000)));
            EXPECT_EQ(doomed.Terminate(SIGKILL), 128 + SIGKILL);
        }
        // Checked before the restart, which could mend the index and hide the damage.
        EXPECT_TRUE(IndexIsTrue(home / "Tessaril/content")) << round;

        next.Restart();
        next.WaitFor(Client::AppScreen::Login);
        for (int file = 0; file < FileCount; ++file)
            EXPECT_TRUE(Client::ContentStore::Text(pathOf(file)) == text) << round;
        EXPECT_EQ(Preferences::GetString("email"), StandIn::DemoEmail);
        next.Stop();
    }
}

}  // namespace
}  // namespace Tessaril::Testing
