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
SupportHooks::SupportHooks(const Links& links) : _links(links) {}

bool SupportHooks::HandleAdminSystemMessage(std::string_view key, std::string_view argument) {
    if (key == "system.admin_broadcast" || key == "system.admin_message") {
        const std::string text = L10n::T(key, argument);
        SystemChat(text);
        _links.Notices.ShowBanner(text);
        Sound::Play("notice", 0.9f, 0);
    } else if (key == "system.admin_kicked" || key == "system.admin_banned") {
        const std::string_view reason = Text::Trim(argument);
        const std::string text = reason.empty() ? L10n::T(Text::Concat(key, ".no_reason")) : L10n::T(key, reason);
        _links.Connection.SetAdminDisconnectText(text);
        _links.Notices.Toast(text);
    } else {
        return false;
    }
    return true;
}

void SupportHooks::SystemChat(std::string text) const {
    const ChatLine line{ChatChannel::Local, SystemSpeakerId, L10n::T("ui.support.chat_speaker"), std::move(text)};
    _links.Panels.Chat.Add(line, false);
}

}  // namespace Tessaril::Client
