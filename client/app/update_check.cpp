/*
 * Runs the content updater behind the update screen and decides whether the player may leave it.
 * AppTooOld and ServerBehind set a block that lasts until a new check or Skip; other outcomes,
 * failure included, restore the screen and raise Passed.
 */
#include "client/app/update_check.h"

#include "base/log.h"
#include "base/text.h"
#include "client/content/l10n.h"
#include "platform/app/application.h"

namespace Tessaril::Client {

using Outcome = ContentUpdater::Outcome;

Task<bool> UpdateCheck::CheckForUpdates() {
    const AppScreen cameFrom = _session.Screen == AppScreen::Update ? AppScreen::Login : _session.Screen;
    _session.Screen = AppScreen::Update;
    _block.reset();
    // Destroys the previous updater, so a pointer from Updater() does not outlive the next check.
    ContentUpdater& updater = _updater.emplace(_session.LoginUrl());

    // Nothing else leaves the update screen, so no error may end the check early.
    Outcome outcome = Outcome::Failed;
    try {
        outcome = co_await updater.Run();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    // Recorded even when the check failed or blocks: ServerChecked tells that a check ran, not
    // that it passed.
    _checkedServer = Text::Trim(_session.Server);
    if (outcome == Outcome::AppTooOld || outcome == Outcome::ServerBehind) {
        _block = outcome;
        co_return false;
    }

    // Restored before the events, so their handlers see the screen the player returns to.
    _session.Screen = cameFrom;
    if (outcome == Outcome::Updated) ContentUpdated.Raise();
    if (outcome == Outcome::Failed) _session.Message = L10n::T("ui.update.partial");
    Passed.Raise();
    co_return true;
}

bool UpdateCheck::ServerChecked() const {
    return _checkedServer == Text::Trim(_session.Server);
}

void UpdateCheck::OpenStore() const {
    const bool linked = _updater && !_updater->StoreUrl.empty();
    Application::OpenUrl(linked ? _updater->StoreUrl : "market://details?id=" + Application::Info().Identifier);
}

void UpdateCheck::Skip() {
    _block.reset();
    _session.Screen = AppScreen::Login;
}

}  // namespace Tessaril::Client
