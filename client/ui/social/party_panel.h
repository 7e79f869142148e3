#pragma once

#include <optional>

#include "client/ui/common/invitation_popup.h"
#include "shared/protocol/party_messages.h"

namespace Tessaril::Client {

/// The party's box at the left of the display, and the popup of an invitation.
class PartyPanel {
public:
    std::optional<PartyState> State;

    void OnUpdate(PartyState state) { State = std::move(state); }
    void OnClosed() { State.reset(); }
    void OnInvited(std::int64_t fromId, std::string_view name, int level);

    /// Forgets the party and the invitation.
    void Reset();

    bool InParty() const { return State.has_value(); }
    bool IsMember(std::int64_t id) const;
    bool CanInvite(std::int64_t selfId, std::int64_t targetId) const;

    void Draw(float x, float y, std::int64_t selfId, const Gui::Style& button, const UiFunction& ui,
              const SendFunction& send);

private:
    void DrawMode(Rect rect, bool leading, const SendFunction& send);
    void DrawCaption(Rect line, const PartyMember& member);

    InvitationPopup _invite{"ui.party.invited", PartyMessages::Respond};
    Text::Buffer _name;
    Text::Buffer _detail;
};

}  // namespace Tessaril::Client
