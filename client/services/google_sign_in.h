#pragma once

#include <string>
#include <string_view>

#include "base/task.h"

namespace Tessaril::Client {

struct GoogleSignInResult {
    static constexpr std::string_view Success = "ok";
    static constexpr std::string_view Cancelled = "cancelled";
    static constexpr std::string_view NoCredential = "no_credential";
    static constexpr std::string_view Unavailable = "unavailable";
    static constexpr std::string_view Other = "other";

    /// One of the above, or whatever else the plug-in said.
    std::string Status{};
    /// The ID token on success, else a detail of the failure.
    std::string Value{};

    bool Ok() const { return Status == Success && !Value.empty(); }

    bool operator==(const GoogleSignInResult&) const = default;
};

/// The bridge to the app's Android plug-in, which gets an ID token from the device's accounts.
namespace GoogleSignInAndroid {

inline constexpr std::string_view PluginClass = "com.tessaril.auth.GoogleSignIn";
inline constexpr int TimeoutSeconds = 240;

bool Supported();

/// The plug-in answers with a message to `method` of the scene object `receiver`, which must pass it to `Deliver`.
/// While a request is pending, another one shares its result. Every failure is a result.
Task<GoogleSignInResult> Request(std::string_view receiver, std::string_view method, std::string_view serverClientId);

/// Takes "id|status|value". Ignores what is malformed or answers no pending request.
void Deliver(std::string_view payload);

}  // namespace GoogleSignInAndroid
}  // namespace Tessaril::Client
