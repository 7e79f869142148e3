/*
 * Turns account operations into HTTP requests and their replies into ApiResult values. An
 * operation chooses the method, path and JSON body; Send adds the base address, the headers and
 * the time limit, and Exchange waits for the reply and parses it. The Token set at the moment of
 * the call is the one sent, so changing it later does not touch a request under way.
 */
#include "client/services/login_api.h"

#include <fmt/core.h>

#include "client/services/addresses.h"
#include "client/services/json_reply.h"
#include "platform/app/application.h"

namespace Tessaril::Client {
namespace {

using enum HttpMethod;

// Base64 makes an image a third larger, 300 KB becoming 400 KB, so calls that may carry a
// screenshot get 45 s instead of the usual 10.
constexpr double ScreenshotTimeoutSeconds = 45;

const std::string& Device() {
    return Application::Info().DeviceModel;
}

// The body is parsed whatever the status, so that ErrorKey can find the service's "error" in a
// refusal such as a 400. The request is taken by value and so lives as long as the coroutine.
Task<ApiResult> Exchange(HttpRequest request) {
    const HttpResponse response = co_await Http::Send(std::move(request));
    co_return ApiResult{response.Status, ParseReply(response.Body)};
}

}  // namespace

LoginApi::LoginApi(std::string_view baseUrl) : _baseUrl(BaseUrl(baseUrl)) {}

// Deliberately not a coroutine: path may view a temporary from fmt::format, and body may be a
// temporary too. Both are copied into the request before this returns; a suspension before that
// point would leave them dangling.
Task<ApiResult> LoginApi::Send(HttpMethod method, std::string_view path, const std::optional<JsonObject>& body,
                               double timeoutSeconds) const {
    HttpRequest request{.Method = method, .Url = _baseUrl + std::string(path), .TimeoutSeconds = timeoutSeconds};
    // Without a body there is no content type either, as for the Get calls and for posts such as
    // Logout and Play.
    if (body) {
        request.Body = body->Serialize();
        request.Headers.push_back({"Content-Type", "application/json"});
    }
    // Goes with every operation while a token is set, Register and Login included. When signed out
    // the header is left off altogether.
    if (Token) request.Headers.push_back({"Authorization", "Bearer " + *Token});
    return Exchange(std::move(request));
}

Task<ApiResult> LoginApi::Register(std::string_view email, std::string_view password, std::string_view locale) const {
    return Send(Post, "/auth/register",
                JsonObject().Set("email", email).Set("password", password).Set("locale", locale));
}

Task<ApiResult> LoginApi::Login(std::string_view email, std::string_view password) const {
    return Send(Post, "/auth/login",
                JsonObject().Set("email", email).Set("password", password).Set("device", Device()));
}

Task<ApiResult> LoginApi::Verify(std::string_view email, std::string_view code) const {
    return Send(Post, "/auth/verify", JsonObject().Set("email", email).Set("code", code).Set("device", Device()));
}

Task<ApiResult> LoginApi::ResendCode(std::string_view email) const {
    return Send(Post, "/auth/resend", JsonObject().Set("email", email));
}

Task<ApiResult> LoginApi::ForgotPassword(std::string_view email) const {
    return Send(Post, "/auth/forgot", JsonObject().Set("email", email));
}

Task<ApiResult> LoginApi::ResetPassword(std::string_view email, std::string_view code,
                                        std::string_view password) const {
    return Send(Post, "/auth/reset", JsonObject().Set("email", email).Set("code", code).Set("password", password));
}

Task<ApiResult> LoginApi::GoogleConfig() const {
    return Send(Get, "/auth/google/config");
}

Task<ApiResult> LoginApi::GoogleLogin(std::string_view idToken, std::string_view locale) const {
    return Send(Post, "/auth/google",
                JsonObject().Set("idToken", idToken).Set("device", Device()).Set("locale", locale));
}

Task<ApiResult> LoginApi::Logout() const {
    return Send(Post, "/auth/logout");
}

Task<ApiResult> LoginApi::Classes() const {
    return Send(Get, "/classes");
}

Task<ApiResult> LoginApi::Events() const {
    return Send(Get, "/events");
}

Task<ApiResult> LoginApi::Worlds() const {
    return Send(Get, "/worlds");
}

Task<ApiResult> LoginApi::Characters(int worldId) const {
    // Only integers are put into paths and queries, here and below, so nothing needs URL escaping.
    // Text travels in the JSON body; a string placed in a path would have to be escaped first.
    return Send(Get, fmt::format("/characters?world={}", worldId));
}

Task<ApiResult> LoginApi::CreateCharacter(std::string_view name, std::string_view classId, std::string_view sex,
                                          int worldId) const {
    return Send(Post, "/characters",
                JsonObject().Set("name", name).Set("classId", classId).Set("sex", sex).Set("worldId", worldId));
}

Task<ApiResult> LoginApi::DeleteCharacter(std::int64_t characterId, std::string_view confirmName) const {
    // The id alone picks the character. The name goes along as a confirmation, and nothing on this
    // side compares the two.
    return Send(Post, fmt::format("/characters/{}/delete", characterId), JsonObject().Set("confirmName", confirmName));
}

Task<ApiResult> LoginApi::Play(std::int64_t characterId) const {
    return Send(Post, fmt::format("/characters/{}/play", characterId));
}

Task<ApiResult> LoginApi::SupportUnread() const {
    return Send(Get, "/support/unread");
}

Task<ApiResult> LoginApi::SupportTickets() const {
    return Send(Get, "/support/tickets");
}

Task<ApiResult> LoginApi::SupportTicket(std::int64_t id) const {
    return Send(Get, fmt::format("/support/tickets/{}", id));
}

Task<ApiResult> LoginApi::CreateSupportTicket(std::string_view category, std::string_view subject,
                                              std::string_view message, std::optional<std::int64_t> characterId,
                                              const SupportContext& context, const Screenshot& screenshot) const {
    // Nested under "context", so a fact's name cannot clash with the ticket's own fields.
    JsonObject facts;
    for (const auto& [name, value] : context) facts.Set(name, value);

    JsonObject ticket;
    ticket.Set("category", category).Set("subject", subject).Set("message", message);
    // The two optionals are passed on as they are, which leaves it to JsonObject how a missing one
    // is written.
    ticket.Set("characterId", characterId).Set("context", facts).Set("screenshot", screenshot);
    // Moved because the ticket may hold a whole image.
    return Send(Post, "/support/tickets", std::move(ticket), ScreenshotTimeoutSeconds);
}

Task<ApiResult> LoginApi::ReplySupportTicket(std::int64_t id, std::string_view message,
                                             const Screenshot& screenshot) const {
    return Send(Post, fmt::format("/support/tickets/{}/messages", id),
                JsonObject().Set("message", message).Set("screenshot", screenshot), ScreenshotTimeoutSeconds);
}

Task<ApiResult> LoginApi::CloseSupportTicket(std::int64_t id) const {
    return Send(Post, fmt::format("/support/tickets/{}/close", id));
}

}  // namespace Tessaril::Client
