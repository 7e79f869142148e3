#pragma once

#include <optional>
#include <string>

#include "base/event.h"
#include "base/task.h"
#include "client/app/session.h"
#include "client/services/content_updater.h"

namespace Tessaril::Client {

/// The version and content check that the player waits for on the update screen.
class UpdateCheck {
public:
    explicit UpdateCheck(Session& session) : _session(session) {}

    /// Shows the update screen while it runs. True when the app may go on, and is back on the screen it came from.
    Task<bool> CheckForUpdates();
    /// `CheckForUpdates`, without waiting for it.
    void Start() { _checks.Start(CheckForUpdates()); }

    /// Whether the last check ran against the server that is now set.
    bool ServerChecked() const;
    /// `AppTooOld` or `ServerBehind`, while that keeps the player on the update screen.
    std::optional<ContentUpdater::Outcome> Block() const { return _block; }
    /// That of the last check; null before the first.
    const ContentUpdater* Updater() const { return _updater ? &*_updater : nullptr; }

    void OpenStore() const;
    /// Lets a developer sign in in spite of the block.
    void Skip();

    /// New content has replaced what was loaded.
    Event<> ContentUpdated;
    /// The app may go on.
    Event<> Passed;

private:
    Session& _session;
    std::optional<ContentUpdater> _updater;
    std::optional<ContentUpdater::Outcome> _block;
    std::optional<std::string> _checkedServer;
    TaskScope _checks;
};

}  // namespace Tessaril::Client
