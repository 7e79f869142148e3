#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/task.h"
#include "client/services/login_api.h"
#include "client/services/world_list.h"

namespace Tessaril::Client {

enum class AppScreen : std::uint8_t {
    Update,
    Login,
    Verify,
    Forgot,
    Reset,
    Worlds,
    Characters,
    Create,
    Connecting,  ///< Waiting for the game server to let the character in.
    InGame,
};

/// Where the player is, and as whom: the screen, the server, the account, and the chosen world and character.
class Session {
public:
    static constexpr std::string_view DefaultLoginHost = "127.0.0.1";
    static constexpr int LoginPort = 5070;

    /// Starts with the built-in server; in a debug build, with the one last used.
    Session();

    /// The account server that this build ships with.
    static std::string BuiltInLoginHost();

    /// The base of every account, content and support request.
    std::string LoginUrl() const;
    std::string LoginHostName() const;

    bool SignedIn() const { return Api && Api->Token; }

    /// Tells the account service, without waiting for it, and returns to the sign-in screen.
    void SignOut();

    /// When `result` says that the token is no longer good: returns to the sign-in screen, raises `Expired` and gives
    /// true.
    bool SessionExpired(const ApiResult& result);

    /// The character being played, or last played; 0 for none.
    std::int64_t CharacterId() const { return _characterId; }
    /// Raises `CharacterChanged` unless it is the same one again.
    void ChooseCharacter(std::int64_t id);

    AppScreen Screen = AppScreen::Update;
    /// An account request is running, and the account screens are disabled.
    bool Busy = false;
    /// The line under the account panel.
    std::string Message;

    /// A host name or address, or a whole http or https URL; as typed.
    std::string Server;
    std::optional<LoginApi> Api;

    WorldList Worlds;
    int WorldId = -1;
    std::string WorldName;

    /// For those who hold what must not outlast the account: a typed password, an open confirmation.
    Event<> Expired;
    Event<> CharacterChanged;

private:
    std::int64_t _characterId = 0;
    TaskScope _signOuts;
};

}  // namespace Tessaril::Client
