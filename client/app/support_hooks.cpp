/*
 * Connects the support window, the account service and the administrators' messages to the running
 * game. OpenSupport starts a task that captures the screen, gathers the context and shows the
 * window. UpdateSupportPoll starts a count of unread replies at intervals, and an announced reply
 * brings the next count forward. `_capturing` and `_polling` keep each task from overlapping
 * itself, and both tasks look at the session's screen again after waiting, since the player may
 * have left the game.
 */
#include "client/app/support_hooks.h"

#include <algorithm>
#include <utility>

#include "base/date_time.h"
#include "base/log.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "client/app/game_connection.h"
#include "client/app/live_world.h"
#include "client/content/l10n.h"
#include "client/kit/sound.h"
#include "client/services/content_updater.h"
#include "client/ui/notices.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/world_view.h"
#include "platform/app/application.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/app/wait.h"
#include "platform/storage/preferences.h"

namespace Tessaril::Client {
namespace {

constexpr float PollAfterReplySeconds = 2;

std::string NameAndId(std::string_view name, std::int64_t id) {
    return Text::Fill("{0} (#{1})", name, id);
}

std::string DescribeWorld(const Session& session) {
    const std::vector<WorldInfo>& worlds = session.Worlds.Worlds();
    const auto chosen = std::ranges::find(worlds, session.WorldId, &WorldInfo::Id);
    // World 3 named "North" gives "North (#3)"; an id that is not in the list gives the bare
    // number.
    return chosen != worlds.end() ? NameAndId(chosen->Name, chosen->Id) : Text::Concat(session.WorldId);
}

std::string ContentVersion() {
    const std::string stored = Preferences::GetString(ContentUpdater::VersionPreference);
    // "12|abc" becomes "12". Without a '|', find returns npos and substr keeps the whole text.
    return stored.substr(0, stored.find('|'));
}

}  // namespace

Task<SupportScreenshot> CaptureSupportScreenshot() {
    // The menu from which this was asked for is gone by then.
    co_await Wait::NextFrame();
    co_await Wait::EndOfFrame();

    SupportScreenshot shot;
    // An error that escaped from here would leave `_capturing` true in CaptureAndOpenSupport, and
    // support could not be opened again. Caught, it only costs the picture.
    try {
        const Image screen = Screen::Capture();
        shot = EncodeScreenshot(screen);
        if (Application::Info().IsDebug) {
            Log::Info("[Tessaril] Print para o suporte: {}x{} → JPEG {} KB", screen.Width(), screen.Height(),
                      shot.Jpeg.size() / 1024);
        }
    } catch (const std::exception& error) {
        Log::Warning("[Tessaril] Print para o suporte falhou: {}", error.what());
    }
    co_return shot;
}

SupportHooks::SupportHooks(const Links& links) : _links(links) {
    // The lambda holds `this`, so this object must not move and must outlive the panel's use of
    // Toast.
    _links.Panels.Support.Toast = [this](std::string text) { _links.Notices.Toast(std::move(text)); };
}

void SupportHooks::OpenSupport() {
    if (!_capturing && _links.Session.SignedIn()) _tasks.Start(CaptureAndOpenSupport());
}

Task<> SupportHooks::CaptureAndOpenSupport() {
    _capturing = true;
    SupportScreenshot shot = co_await CaptureSupportScreenshot();
    _capturing = false;

    const Session& session = _links.Session;
    // The session may have changed during the capture, and Api is dereferenced below.
    if (session.Screen != AppScreen::InGame || !session.Api) co_return;

    std::optional<std::int64_t> character;
    if (session.CharacterId() >= 1) character = session.CharacterId();
    // Closing comes before Show, so that the new window is not among those closed.
    _links.Panels.CloseAllPanels(_links.Connection.Sender());
    _links.Panels.Support.Show(*session.Api, character, SupportContext(), std::move(shot));
}

LoginApi::SupportContext SupportHooks::SupportContext() const {
    LoginApi::SupportContext context;
    const auto put = [&context](std::string_view key, std::string_view value) {
        // A missing value leaves its key out instead of sending it blank.
        if (!value.empty()) context.emplace_back(key, value);
    };
    const PlayerState& player = _links.Player;
    const AppInfo& app = Application::Info();

    // Without a world view, the character, map and position are left out and the rest is still
    // reported.
    if (const WorldView* world = _links.World.View()) {
        const EntityView& self = world->Self();
        put("character", NameAndId(self.Name, _links.Session.CharacterId()));
        put("map", world->MapId());
        put("position", Text::Fill("{0}, {1}, {2}", self.Tile.X, self.Tile.Y, self.Tile.Z));
    }
    put("world", DescribeWorld(_links.Session));
    if (player.Stats.Level > 0) put("level", Text::Concat(player.Stats.Level));
    put("class", player.ClassId().value_or(""));
    put("app_version", app.Version);
    put("content_version", ContentVersion());
    put("device", app.DeviceModel);
    put("os", app.OperatingSystem);
    put("memory", Text::Concat(app.SystemMemoryMb, " MB"));
    put("screen", Text::Concat(Screen::Width(), "x", Screen::Height()));
    put("language", L10n::Locale());
    put("platform", NameOf(app.Kind));
    if (player.PingMs > 0) put("ping", Text::Concat(RoundToInt(player.PingMs), " ms"));
    put("local_time", DateTime::UtcNow().ToLocal().Format("yyyy-MM-dd HH:mm:ss zzz"));
    return context;
}

void SupportHooks::UpdateSupportPoll() {
    if (_links.Session.Screen != AppScreen::InGame || !_links.Session.SignedIn()) return;
    if (_polling || Time::Unscaled() < _nextSupportPoll) return;
    // Counted from the start of the poll: one started at 100 makes the next due at 160, however
    // long the answer takes. Set before the task starts, so that a reply arriving meanwhile can
    // still bring it forward.
    _nextSupportPoll = Time::Unscaled() + SupportPollSeconds;
    _tasks.Start(PollSupport());
}

Task<> SupportHooks::PollSupport() {
    SupportPanel& support = _links.Panels.Support;
    const int before = support.Unread;

    _polling = true;
    std::optional<int> unread;
    // Catching the error lets `_polling` be cleared after a failed request; otherwise no further
    // poll would start.
    try {
        unread = co_await support.PollUnread(*_links.Session.Api);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    _polling = false;

    // Only growth is announced: from 2 to 3 writes a line, from 2 to 2 does not. After a failed
    // request `unread` is empty, which compares as less than any number.
    if (_links.Session.Screen == AppScreen::InGame && unread > before) {
        SystemChat(L10n::T("ui.support.unread_chat", *unread));
    }
}

bool SupportHooks::HandleAdminSystemMessage(std::string_view key, std::string_view argument) {
    if (key == "system.admin_broadcast" || key == "system.admin_message") {
        const std::string text = L10n::T(key, argument);
        SystemChat(text);
        _links.Notices.ShowBanner(text);
        Sound::Play("notice", 0.9f, 0);
    } else if (key == "system.admin_kicked" || key == "system.admin_banned") {
        const std::string_view reason = Text::Trim(argument);
        // A blank reason picks the text under a key of its own, such as
        // "system.admin_kicked.no_reason", so no sentence ends in an empty argument.
        const std::string text = reason.empty() ? L10n::T(Text::Concat(key, ".no_reason")) : L10n::T(key, reason);
        _links.Connection.SetAdminDisconnectText(text);
        _links.Notices.Toast(text);
    } else if (key == "system.support_reply") {
        OnSupportReply(L10n::T(key, argument), argument);
    } else {
        return false;
    }
    return true;
}

void SupportHooks::OnSupportReply(const std::string& text, std::string_view ticket) {
    SystemChat(text);
    _links.Notices.Toast(text);
    Sound::Play("notice", 0.8f, 0);

    SupportPanel& support = _links.Panels.Support;
    // Counts the reply at once, without waiting for the poll: 4 becomes 5, a negative count
    // becomes 1, and the largest int stays as it is.
    support.Unread = std::max(1, SaturatingAdd(support.Unread, 1));
    // min can only bring the poll forward: one due in 40 seconds is now due in 2, one due in 1
    // second stays.
    _nextSupportPoll = std::min(_nextSupportPoll, Time::Unscaled() + PollAfterReplySeconds);
    // A ticket that is not a number skips only this step; the message and the count have already
    // gone through.
    if (const auto id = Number::ParseInt<std::int64_t>(ticket)) support.ReplyArrived(*id);
}

void SupportHooks::SystemChat(std::string text) const {
    const ChatLine line{ChatChannel::Local, SystemSpeakerId, L10n::T("ui.support.chat_speaker"), std::move(text)};
    _links.Panels.Chat.Add(line, false);
}

}  // namespace Tessaril::Client
