#pragma once

#include <optional>
#include <string>

#include "base/task.h"
#include "client/app/session.h"
#include "client/app/update_check.h"

namespace Tessaril::Client {

/// Whether the account server offers signing in with Google, and under which client id.
class GoogleConfig {
public:
    static constexpr double RetrySeconds = 30;

    GoogleConfig(const Session& session, const UpdateCheck& check) : _session(session), _check(check) {}

    /// Every frame: asks the server when that is due.
    void UpdateGoogleConfig();

    /// Whether the sign-in screen offers the button.
    bool GoogleAvailable() const;
    const std::optional<std::string>& ClientId() const { return _clientId; }
    bool Loading() const { return _loading; }

    /// Hides the button for as long as the server stays the same.
    void Disable() { _clientId.reset(); }
    /// Offers the button on any platform, for screenshots.
    void ShowPreview();

private:
    Task<> LoadGoogleConfig(std::string server);

    const Session& _session;
    const UpdateCheck& _check;
    /// The server that was last asked.
    std::string _server;
    std::optional<std::string> _clientId;
    /// The real time before which that server is not asked again.
    double _retryAt = 0;
    bool _loading = false;
    bool _preview = false;
    TaskScope _requests;
};

}  // namespace Tessaril::Client
