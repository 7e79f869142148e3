#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/json_writer.h"
#include "base/task.h"
#include "client/services/api_result.h"
#include "platform/net/http.h"

namespace Tessaril::Client {

/// The account service, one operation per endpoint. Failures are results, never exceptions, and nothing is retried.
/// An operation builds its request before it returns: neither its arguments nor this object need outlive the task.
class LoginApi {
public:
    /// Facts about the device and the game, in the order in which they are sent.
    using SupportContext = std::vector<std::pair<std::string, std::string>>;
    /// A JPEG image in Base64.
    using Screenshot = std::optional<std::string>;

    explicit LoginApi(std::string_view baseUrl);

    /// The bearer token of the signed-in account; none when signed out.
    std::optional<std::string> Token;

    Task<ApiResult> Register(std::string_view email, std::string_view password, std::string_view locale) const;
    Task<ApiResult> Login(std::string_view email, std::string_view password) const;
    Task<ApiResult> Verify(std::string_view email, std::string_view code) const;
    Task<ApiResult> ResendCode(std::string_view email) const;
    Task<ApiResult> ForgotPassword(std::string_view email) const;
    Task<ApiResult> ResetPassword(std::string_view email, std::string_view code, std::string_view password) const;
    Task<ApiResult> GoogleConfig() const;
    Task<ApiResult> GoogleLogin(std::string_view idToken, std::string_view locale) const;
    Task<ApiResult> Logout() const;

    Task<ApiResult> Classes() const;
    Task<ApiResult> Events() const;
    Task<ApiResult> Worlds() const;

    Task<ApiResult> Characters(int worldId) const;
    /// `sex` is "female" or "male".
    Task<ApiResult> CreateCharacter(std::string_view name, std::string_view classId, std::string_view sex,
                                    int worldId) const;
    Task<ApiResult> DeleteCharacter(std::int64_t characterId, std::string_view confirmName) const;
    Task<ApiResult> Play(std::int64_t characterId) const;

    Task<ApiResult> SupportUnread() const;
    Task<ApiResult> SupportTickets() const;
    Task<ApiResult> SupportTicket(std::int64_t id) const;
    Task<ApiResult> CreateSupportTicket(std::string_view category, std::string_view subject, std::string_view message,
                                        std::optional<std::int64_t> characterId, const SupportContext& context,
                                        const Screenshot& screenshot) const;
    Task<ApiResult> ReplySupportTicket(std::int64_t id, std::string_view message, const Screenshot& screenshot) const;
    Task<ApiResult> CloseSupportTicket(std::int64_t id) const;

private:
    Task<ApiResult> Send(HttpMethod method, std::string_view path, const std::optional<JsonObject>& body = {},
                         double timeoutSeconds = 10) const;

    std::string _baseUrl;
};

}  // namespace Tessaril::Client
