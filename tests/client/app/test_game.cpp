/*
 * Runs the whole client against its own server and steers it by what is on the screen. The
 * services come up first, because the client reads the server's address from a folder of linked
 * assets. The steps into the game build on one another: each waits for its screen, finds its
 * texts, taps them and waits for the next screen. Once in the world, a sync marks the point up to
 * which the client has handled the server's messages.
 */
#include "tests/client/app/test_game.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "base/files.h"
#include "client/content/l10n.h"
#include "client/world/world_view.h"
#include "platform/app/launch.h"
#include "platform/net/transfers.h"

namespace Tessaril::Testing {

using namespace Client;

namespace {

AppOptions WithGame(AppOptions options, const TempFolder& assets) {
    options.AssetFolder = assets.Path();
    // The caller's own loader is captured before it is replaced, and still runs first if there is
    // one.
    options.Load = [before = options.Load] {
        if (before) before();
        GameApp::EnsureExists();
    };
    return options;
}

}  // namespace

void LinkAssets(const std::string& from, const std::string& to, std::string_view server) {
    // Written before the links are made: the loop skips names that exist, so the original address
    // file does not take its place. Folders are linked whole, so writing inside one would change
    // the real assets.
    Files::WriteAtomic(Files::Join(to, "login-server.txt"), server);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const auto link = to / entry.path().filename();
        if (!std::filesystem::exists(link)) std::filesystem::create_symlink(entry.path(), link);
    }
}

// The server is declared before the folder and is already running here, so its address can be
// written into the assets.
TestServices::TestServices(const AppOptions& app, StandIn::Options server) : Server(std::move(server)) {
    LinkAssets(app.AssetFolder.empty() ? DescribeApp({}).AssetFolder : app.AssetFolder, _assets.Path(), Server.Url());
}

// The services are the first base, so the folder is filled before the app is built on it, and the
// server outlives the app.
TestGame::TestGame(const AppOptions& app, StandIn::Options server)
    : TestServices(app, std::move(server)), TestApp(WithGame(app, _assets)) {}

// Looked up afresh on each call, so that no pointer is kept across a restart.
GameApp& TestGame::App() const {
    return *Scene::Find(AccountFlows::GoogleReceiver)->Get<GameApp>();
}

WorldView& TestGame::World() const {
    return *Handle<WorldView>(App().World());
}

void TestGame::WaitUntil(const std::function<bool()>& done, std::string_view what) {
    if (PumpUntil(done)) return;
    throw std::runtime_error(Text::Concat("Waited in vain for ", what, "; on screen ",
                                          static_cast<int>(Session().Screen), " with the message '", Session().Message,
                                          "'."));
}

void TestGame::WaitFor(AppScreen screen) {
    const Client::Session& session = Session();
    WaitUntil([&] { return session.Screen == screen && !session.Busy; },
              Text::Concat("screen ", static_cast<int>(screen)));
    // One more frame, so that the texts of the new screen can be found.
    Frame();
}

void TestGame::WaitForReplies() {
    WaitUntil([] { return Transfers::Current().Idle(); }, "replies");
    Frame();
}

void TestGame::WaitForSent(Opcode opcode, std::size_t count) {
    WaitUntil([&] { return Server.Received(opcode).size() >= count; }, ToString(opcode));
}

void TestGame::TapKey(std::string_view key) {
    TapText(L10n::T(key));
}

bool TestGame::ShowsKey(std::string_view key) const {
    return FindText(L10n::T(key)).has_value();
}

Vec2 TestGame::FieldUnder(std::string_view captionKey) const {
    const auto caption = FindText(L10n::T(captionKey));
    if (!caption) throw std::runtime_error(Text::Concat("No caption ", captionKey, " is shown."));
    // Aims 1.4 caption heights below the caption's centre: for a height of 20 that is 28 points.
    return caption->Bounds.Center() + Vec2(0, caption->Area.Height * 1.4f);
}

void TestGame::Fill(std::string_view captionKey, std::string_view text) {
    Tap(FieldUnder(captionKey));
    // 64 key events and one full press erase up to 65 characters, so a longer text would not be
    // cleared entirely.
    if (Options.Mobile) {
        // The on-screen keyboard knows no selection.
        for (int i = 0; i < 64; ++i) Send({.Type = InputEvent::Kind::KeyDown, .KeyCode = Key::Backspace});
        PressKey(Key::Backspace);
        Type(text);
        PressKey(Key::Return);
    } else {
        PressKey(Key::A, {.Control = true});
        PressKey(Key::Backspace);
        Type(text);
    }
}

int TestGame::Heard(std::string_view cue) const {
    return static_cast<int>(std::ranges::count(Played, cue, &PlayedClip::Name));
}

void TestGame::SignIn(std::string_view email, std::string_view password) {
    WaitFor(AppScreen::Login);
    Fill("ui.login.email", email);
    Fill("ui.login.password", password);
    TapKey("ui.login.enter");
    WaitFor(AppScreen::Worlds);
}

void TestGame::ChooseWorld() {
    WaitFor(AppScreen::Worlds);
    TapText(StandIn::WorldName);
    WaitFor(AppScreen::Characters);
}

void TestGame::PressPlay(std::string_view name) {
    WaitFor(AppScreen::Characters);
    const auto row = FindText(name);
    const auto button = FindText(L10n::T("ui.characters.play"));
    if (!row || !button) throw std::runtime_error(Text::Concat(name, " is not on the list."));
    // The buttons stand in one column, so any of them gives x, while the name gives the row. A
    // name at y 200 with height 24 is tapped at 224.
    Tap({button->Area.Center().X, row->Area.Y + row->Area.Height});
}

void TestGame::Play(std::string_view name) {
    PressPlay(name);
    WaitFor(AppScreen::InGame);
    Sync();
}

std::int64_t TestGame::EnterWorld(const StandIn::NewCharacter& character) {
    // The character must exist before the sign-in for it to be on the list. The password stays the
    // default one.
    const std::int64_t id = Server.AddCharacter(character);
    SignIn(character.Email);
    ChooseWorld();
    Play(character.Name);
    return id;
}

// Messages keep their order, so all is handled once a corpse sent after it has appeared, far out of sight.
void TestGame::Sync() {
    const std::int64_t marker = _nextMarker++;
    Server.Send(CharacterId(), LootMessages::CorpseSpawn({.Id = marker, .Position = {0, 0, 15}, .Sprite = "rat"}));

    const GameApp& app = App();
    // A client that has left the world will not show the marker, so that ends the wait too.
    WaitUntil([&] { return app.World() == nullptr || app.World()->Corpses().Find(marker) != nullptr; }, "the server");
    // The server knows nothing of this corpse, so the client is handed its removal directly and
    // markers do not pile up.
    if (app.World() != nullptr) app.World()->Handle(LootMessages::CorpseDespawn(marker).Body());
    Frame();
}

void TestGame::Deliver(const Shared::Frame& frame) {
    Server.Send(CharacterId(), frame);
    Sync();
}

void TestGame::Pass(double seconds) {
    constexpr double LongFrame = 0.25;
    constexpr double Stretch = 5;
    // Pass(12) makes stretches of 5, 5 and 2, each followed by a sync. Zero seconds does nothing,
    // not even a sync.
    for (double left = seconds; left > 0; left -= Stretch) {
        Advance(std::min(left, Stretch), LongFrame);
        Sync();
    }
}

}  // namespace Tessaril::Testing
