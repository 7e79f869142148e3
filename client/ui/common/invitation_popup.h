#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/text_fill.h"
#include "client/ui/common/ui_function.h"
#include "platform/gui/style.h"
#include "shared/protocol/frame.h"

namespace Tessaril::Client {

/// The one pending invitation of a kind (party, friend, guild), and the popup that accepts or declines it.
class InvitationPopup {
public:
    /// After this long an invitation is dropped, and the server is not told.
    static constexpr float InviteSeconds = 55;

    using Respond = Frame (*)(std::int64_t fromId, bool accept);

    /// `textKey` is a literal; its text takes the inviter's name and the detail.
    InvitationPopup(std::string_view textKey, Respond respond) : _textKey(textKey), _respond(respond) {}

    /// Replaces an older invitation. `detail` is the inviter's level, or the guild.
    void Offer(std::int64_t fromId, std::string_view name, std::string_view detail);
    void Clear() { _pending.reset(); }

    void Draw(float x, float y, const Gui::Style& button, const UiFunction& ui, const SendFunction& send);

private:
    struct Pending {
        std::int64_t FromId = 0;
        std::string Name;
        std::string Detail;
        float ArrivedAt = 0;
    };

    std::string_view _textKey;
    Respond _respond;
    std::optional<Pending> _pending;
    Text::Buffer _text;
};

}  // namespace Tessaril::Client
