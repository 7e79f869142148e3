/*
 * Keeps the sign-in state that the screens share, and turns the typed server into the URL for
 * requests. Signing out and an expired token both clear the token and lead back to the login
 * screen, while the chosen world and character stay as they were.
 */
#include "client/app/session.h"

#include <utility>

#include "base/text.h"
#include "base/text_fill.h"
#include "base/uri.h"
#include "client/content/l10n.h"
#include "client/services/addresses.h"
#include "platform/app/application.h"
#include "platform/storage/assets.h"
#include "platform/storage/preferences.h"

namespace Tessaril::Client {

namespace {

bool IsWebUrl(std::string_view text) {
    const auto begins = [text](std::string_view prefix) {
        // With a text shorter than the prefix, substr gives what there is, and the comparison
        // fails.
        return Text::EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
    };
    return begins("http://") || begins("https://");
}

}  // namespace

Session::Session() : Server(BuiltInLoginHost()) {
    if (Application::Info().IsDebug) Server = Preferences::GetString("server", Server);
}

std::string Session::BuiltInLoginHost() {
    const std::string text = Assets::ReadText("login-server.txt").value_or("");
    const std::string_view host = Text::Trim(text);
    return std::string(host.empty() ? DefaultLoginHost : host);
}

std::string Session::LoginUrl() const {
    const std::string_view server = Text::Trim(Server);
    return IsWebUrl(server) ? BaseUrl(server) : Text::Fill("http://{0}:{1}", server, LoginPort);
}

std::string Session::LoginHostName() const {
    return Uri::Host(LoginUrl()).value_or(std::string(Text::Trim(Server)));
}

void Session::SignOut() {
    if (Api) {
        // Logout is called while the token is still set; the reset has to follow.
        _signOuts.Start(Api->Logout());
        Api->Token.reset();
    }
    Message.clear();
    Screen = AppScreen::Login;
}

bool Session::SessionExpired(const ApiResult& result) {
    constexpr std::string_view ExpiredKey = "auth.unauthorized";
    if (result.Status != 401 || result.ErrorKey() != ExpiredKey) return false;

    if (Api) Api->Token.reset();
    Busy = false;
    Message = L10n::T(ExpiredKey);
    Screen = AppScreen::Login;
    Expired.Raise();
    return true;
}

void Session::ChooseCharacter(std::int64_t id) {
    // The id is stored before the event, so handlers that read CharacterId() see the new one.
    if (std::exchange(_characterId, id) != id) CharacterChanged.Raise();
}

}  // namespace Tessaril::Client
