#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/app/game_app.h"
#include "tests/base/temp_folder.h"
#include "tests/support/test_app.h"
#include "tools/standin/standin.h"

namespace Tessaril::Testing {

/// Fills the folder `to` with links to the assets in `from`, but with another built-in server.
void LinkAssets(const std::string& from, const std::string& to, std::string_view server);

/// What must be there before the app starts: the stand-in, and assets that name it as the built-in server.
class TestServices {
public:
    TestServices(const AppOptions& app, StandIn::Options server);

    StandIn::Server Server;

protected:
    TempFolder _assets;
};

/// The whole client against a stand-in of its own, driven as a player would. It begins on the update screen.
///
/// A wait that runs out raises, which ends the test. Waiting does not move the client's clock.
class TestGame : public TestServices, public TestApp {
public:
    explicit TestGame(const AppOptions& app = {}, StandIn::Options server = {});

    Client::GameApp& App() const;
    const Client::Session& Session() const { return App().CurrentSession(); }
    const Client::PlayerState& Player() const { return App().Player(); }
    const Client::Panels& Panels() const { return App().Windows(); }
    /// Raises outside the game.
    Client::WorldView& World() const;

    /// `what` names the wait when it fails.
    void WaitUntil(const std::function<bool()>& done, std::string_view what = "a condition");
    /// Until that screen is shown with no request running.
    void WaitFor(Client::AppScreen screen);
    /// Until every HTTP request has been answered.
    void WaitForReplies();
    /// Until the server has received that many messages of a kind.
    void WaitForSent(Shared::Opcode opcode, std::size_t count = 1);

    /// Taps the topmost text of a locale key.
    void TapKey(std::string_view key);
    bool ShowsKey(std::string_view key) const;
    /// A point in the field under the caption with that key.
    Vec2 FieldUnder(std::string_view captionKey) const;
    /// Replaces the text of that field.
    void Fill(std::string_view captionKey, std::string_view text);
    /// How often the cue has played.
    int Heard(std::string_view cue) const;

    // The way into the game. Each step waits for its screen first, and then for the next.
    void SignIn(std::string_view email = StandIn::DemoEmail, std::string_view password = StandIn::DemoPassword);
    void ChooseWorld();
    /// Only presses the character's play button.
    void PressPlay(std::string_view name = StandIn::DemoName);
    void Play(std::string_view name = StandIn::DemoName);
    /// All of it, with a new character. Gives its id.
    std::int64_t EnterWorld(const StandIn::NewCharacter& character = {});

    // In the game.
    std::int64_t CharacterId() const { return Session().CharacterId(); }
    /// Until the client has handled all that the server has sent so far, or has left the world over it.
    void Sync();
    /// Sends a message from the server, and syncs.
    void Deliver(const Shared::Frame& frame);
    /// Moves the client's clock in long frames, syncing in between so that the connection does not seem silent.
    void Pass(double seconds);

private:
    std::int64_t _nextMarker = std::int64_t{1} << 60;
};

}  // namespace Tessaril::Testing
