#pragma once

#include "client/ui/common/confirmation.h"
#include "client/ui/common/invitation_popup.h"
#include "shared/protocol/guild_messages.h"

namespace Tessaril::Client {

/// The window of the player's guild, or the form that founds one, and the popup of an invitation.
class GuildPanel {
public:
    bool Open = false;
    GuildState State;

    void OnInfo(GuildState state);
    void OnInvited(std::int64_t fromId, std::string_view fromName, std::string_view guildName, std::string_view tag);

    /// Closes the window, and forgets the guild and the invitation. What was typed into the founding form stays.
    void Reset();

    bool InGuild() const { return State.InGuild(); }
    bool CanInvite() const { return InGuild() && GuildRules::CanInvite(State.MyRank); }

    void DrawInvite(float x, float y, const Gui::Style& button, const UiFunction& ui, const SendFunction& send);
    void Draw(float width, float height, const Gui::Style& button, int level, std::int64_t gold,
              const SendFunction& send);

private:
    void DrawGuild(Rect body, const Gui::Style& button, const SendFunction& send);
    void DrawMotd(Rect strip, const Gui::Style& button, const SendFunction& send);
    /// Returns how many buttons the row got.
    int DrawActions(Rect row, const GuildMemberView& member, const Gui::Style& button, const SendFunction& send);
    void DrawMemberTexts(Rect row, float width, const GuildMemberView& member);
    void DrawWaysOut(Rect window, const Gui::Style& button, const SendFunction& send);
    void DrawCreate(Rect body, const Gui::Style& button, int level, std::int64_t gold, const SendFunction& send);
    void CloseMotdEditor();

    std::string _name;
    std::string _tag;
    std::string _motdDraft;
    bool _editingMotd = false;
    Confirmation _confirm;
    float _scroll = 0;
    InvitationPopup _invite{"ui.guild.invited", GuildMessages::Respond};
    Text::Buffer _text;
    std::string _summary;
};

}  // namespace Tessaril::Client
