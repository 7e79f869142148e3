/*
 * Asks the login server whether signing in with Google is offered and keeps the client id it
 * answers with. `UpdateGoogleConfig` starts a request when the sign-in screen holds a checked
 * address that is new or due for a retry, and `LoadGoogleConfig` stores the outcome.
 * `GoogleAvailable` compares the address asked with the one now entered, so one server's answer
 * does not show the button for another.
 */
#include "client/app/google_config.h"

#include <limits>
#include <utility>

#include "base/text.h"
#include "client/services/google_sign_in.h"
#include "platform/app/time.h"

namespace Tessaril::Client {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();

bool WorthRetrying(const ApiResult& result) {
    return result.Status == 0 || result.Status == 429 || result.Status >= 500;
}

std::optional<std::string> ReadClientId(const Json& body) {
    if (!body.IsObject() || !body["clientId"].IsString()) return std::nullopt;
    const std::string text = body["clientId"].String();
    if (Text::IsBlank(text)) return std::nullopt;
    return std::string(Text::Trim(text));
}

}  // namespace

void GoogleConfig::UpdateGoogleConfig() {
    if (_session.Screen != AppScreen::Login || Loading() || !GoogleSignInAndroid::Supported()) return;

    // An address that is still being typed is not asked.
    const std::string_view server = Text::Trim(_session.Server);
    if (server.empty() || !_check.ServerChecked()) return;
    if (server == _server && Time::Real() < _retryAt) return;
    _requests.Start(LoadGoogleConfig(std::string(server)));
}

Task<> GoogleConfig::LoadGoogleConfig(std::string server) {
    _loading = true;
    _server = std::move(server);
    _clientId.reset();
    // Infinity keeps the same server from being asked again; only a failure worth retrying
    // replaces it, with a moment 30 s ahead.
    _retryAt = Never;

    const LoginApi anonymous(_session.LoginUrl());
    const ApiResult result = co_await anonymous.GoogleConfig();
    _loading = false;
    if (result.Ok()) {
        _clientId = ReadClientId(result.Body);
    } else if (WorthRetrying(result)) {
        _retryAt = Time::Real() + RetrySeconds;
    }
}

bool GoogleConfig::GoogleAvailable() const {
    return _clientId && (_preview || GoogleSignInAndroid::Supported()) && _server == Text::Trim(_session.Server);
}

void GoogleConfig::ShowPreview() {
    _preview = true;
    _clientId = "preview";
    _server = Text::Trim(_session.Server);
}

}  // namespace Tessaril::Client
