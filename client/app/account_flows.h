#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/task.h"
#include "client/app/account_forms.h"
#include "client/app/game_connection.h"
#include "client/app/google_config.h"
#include "client/app/session.h"
#include "client/app/update_check.h"

namespace Tessaril::Client {

/// What the buttons before play do. A flow reports through the session's screen and message, and keeps the session
/// busy meanwhile, which stops the screens from starting a second one. Run each with `Start`.
class AccountFlows {
public:
    /// The scene object, and its message, that the Android plug-in answers to.
    static constexpr std::string_view GoogleReceiver = "Tessaril";
    static constexpr std::string_view GoogleMessage = "OnGoogleSignIn";

    AccountFlows(Session& session, GameConnection& connection);

    /// Lets a flow run to its end. One that meets a reply of the wrong shape ends with the network error.
    void Start(Task<> flow);

    void BackToLogin(std::string message = {});
    void OpenVerify(std::string message, bool codeJustSent);
    void OpenForgot();

    Task<> DoLogin();
    Task<> DoRegister();
    Task<> DoGoogleLogin();
    Task<> DoVerify();
    Task<> DoResend(bool forReset);
    Task<> DoForgot();
    Task<> DoReset();

    Task<> LoadWorlds();
    Task<> ChooseWorld(WorldInfo world);
    Task<> DoCreate();
    Task<> DoDelete();
    Task<> DoPlay(std::int64_t characterId);
    void Logout() { _connection.Logout(); }

    SignInForm Form;
    CharacterRoster Roster;
    UpdateCheck Update;
    GoogleConfig Google;

private:
    Task<> Guard(Task<> flow);

    /// Saves the preferences, checks a server that is new, and makes a client without a token. False when the check
    /// blocks play.
    Task<bool> PrepareApi();
    /// The client of the sign-in that led to the current screen.
    LoginApi& Api();
    /// Goes on from a reply that holds the token.
    Task<> SignIn(ApiResult reply);
    /// True when the list is shown.
    Task<bool> LoadCharacters();

    void BeginRequest();
    /// Ends the request, and shows the text of `key`; nothing for an empty one.
    void Report(std::string_view key);
    /// Ends a request of the signed-in account. False after a failure, which it has shown.
    bool Succeeded(const ApiResult& result);

    Session& _session;
    GameConnection& _connection;
    Subscription _onExpired;
    TaskScope _flows;
};

}  // namespace Tessaril::Client
