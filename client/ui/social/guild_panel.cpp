/*
 * Draws the guild window and turns its buttons into messages for `send`. `Draw` chooses between
 * the founding form and the member view by `InGuild()`. The buttons leave `State` as it is, so the
 * window shows the old guild data until `OnInfo` brings a new state. Kick, lead, leave and disband
 * share one `_confirm`, and the text fields are known by string ids that have to be released once
 * they are no longer drawn. `Draw` therefore has to be called while the window is closed too.
 */
#include "client/ui/social/guild_panel.h"

#include "base/number_format.h"
#include "base/text.h"
#include "client/content/l10n.h"
#include "client/kit/text_input.h"
#include "client/ui/common/rows.h"
#include "client/ui/common/window_text.h"
#include "client/ui/social/roster.h"

namespace Tessaril::Client {
namespace {

// An id ties a `TextInput::Field` to its `TextInput::Release`; both have to use the same string.
constexpr std::string_view NameField = "tessaril.guild.name";
constexpr std::string_view TagField = "tessaril.guild.tag";
constexpr std::string_view MotdField = "tessaril.guild.motd";

// A button 110 wide and a gap of 6. `DrawGuild` reckons with the same pitch when it reserves room
// for the buttons.
constexpr float ActionPitch = 116;
constexpr float ActionScale = 0.55f;

Color RankColor(GuildRank rank) {
    if (rank == GuildRank::Leader) return UiSkin::Gold;
    return rank == GuildRank::Vice ? Color(0.7f, 0.85f, 1) : HintColor;
}

/// A caption at the left of `line`, and a field `width` wide beside it.
void FormRow(Rect line, float width, std::string_view key, std::string_view id, std::string& value, int maxLength,
             bool capitals = false) {
    UiSkin::FitLabel(Inside(line, 0, 0, 180, line.Height), L10n::T(key), BoldText(19), UiSkin::TextLight);
    // The field begins at 190, so `width` may be at most the line's width less 190.
    TextInput::Field(Inside(line, 190, 0, width, line.Height), id, value, maxLength, UiSkin::Field(18),
                     {.Label = L10n::T(key), .Capitals = capitals});
}

}  // namespace

void GuildPanel::OnInfo(GuildState state) {
    State = std::move(state);
    // An edit under way survives an update as long as the player is still in a guild. Without a
    // guild it ends here, or the next guild would open with the editor showing.
    if (!InGuild()) CloseMotdEditor();
}

void GuildPanel::OnInvited(std::int64_t fromId, std::string_view fromName, std::string_view guildName,
                           std::string_view tag) {
    _invite.Offer(fromId, fromName, _text.Concat("[", tag, "] ", guildName));
}

void GuildPanel::Reset() {
    Open = false;
    // The empty state goes through `OnInfo` and not straight into `State`, so that an open notice
    // editor is closed as well.
    OnInfo({});
    _confirm.Disarm();
    _invite.Clear();
}

void GuildPanel::CloseMotdEditor() {
    // The draft itself stays behind, which does no harm: the edit button fills it anew before the
    // field is shown again.
    _editingMotd = false;
    TextInput::Release(MotdField);
}

void GuildPanel::DrawInvite(float x, float y, const Gui::Style& button, const UiFunction& ui,
                            const SendFunction& send) {
    _invite.Draw(x, y, button, ui, send);
}

void GuildPanel::Draw(float width, float height, const Gui::Style& button, int level, std::int64_t gold,
                      const SendFunction& send) {
    // The close button merely clears `Open`; the tidying up happens here, at the next call.
    // `_editingMotd` and the draft are kept, so a reopened window returns to the unfinished edit.
    if (!Open) {
        _confirm.Disarm();
        for (const std::string_view field : {NameField, TagField, MotdField}) TextInput::Release(field);
        return;
    }

    const Rect window = Window::Centered(width, height, {820, 640}, {24, 16});
    // The body ends 90 above the window's lower edge, which leaves room for `DrawWaysOut`. In a
    // window 640 high it spans 70 to 550, and the buttons there span 566 to 616.
    const Rect body = Inside(window, Window::MenuInset, 70, window.Width - 2 * Window::MenuInset, window.Height - 160);
    if (InGuild()) {
        Window::DrawMenuFrame(window, _text.Concat("[", State.Tag, "] ", State.Name), 30);
        DrawGuild(body, button, send);
    } else {
        Window::DrawMenuFrame(window, L10n::T("ui.guild.title"), 30);
        DrawCreate(body, button, level, gold, send);
    }

    if (Window::MenuCloseButton(window, button)) Open = false;
    if (InGuild()) DrawWaysOut(window, button, send);
}

void GuildPanel::DrawGuild(Rect body, const Gui::Style& button, const SendFunction& send) {
    DrawMotd(Inside(body, 0, 0, body.Width, 64), button, send);

    // The notice strip is 64 high, and a gap of 10 follows.
    const Rect list = Inside(body, 0, 74, body.Width, body.Height - 74);
    const RowLayout layout{.Width = list.Width - 18, .Height = 60, .Pitch = 66};
    ScrollingRows(list, _scroll, State.Members.size(), layout, [&](std::size_t index, Rect row) {
        const GuildMemberView& member = State.Members[index];
        DrawRowBackground(row);
        Roster::DrawOnlineDot(row, member.Online());
        // The buttons come before the texts because their number decides how wide the texts may
        // be. With three buttons in a row 700 wide, the texts get 700 - 10 - 348 - 48 = 294. They
        // start at 40 and end at 334, 14 short of the leftmost button at 348.
        const int actions = DrawActions(row, member, button, send);
        DrawMemberTexts(row, row.Width - 10 - ActionPitch * actions - 48, member);
    });
}

void GuildPanel::DrawMotd(Rect strip, const Gui::Style& button, const SendFunction& send) {
    Gui::Fill(strip, InkColor.WithAlpha(0.55f));
    const auto sideButton = [&](std::string_view key) {
        return UiSkin::FitButton(Inside(strip, strip.Width - 134, 10, 126, 44), L10n::T(key), button, 0.6f);
    };

    if (_editingMotd) {
        const bool submitted =
            TextInput::Field(Inside(strip, 8, 10, strip.Width - 150, 44), MotdField, _motdDraft, GuildRules::MotdMax,
                             UiSkin::Field(18), {.Label = L10n::T("ui.guild.motd")});
        // The button stands first in the condition so that it is drawn even in the pass in which
        // the field submits; the other way round, `||` would skip it.
        if (sideButton("ui.guild.save") || submitted) {
            send(GuildMessages::SetMotd(_motdDraft));
            CloseMotdEditor();
        }
        return;
    }

    const bool mayEdit = GuildRules::CanSetMotd(State.MyRank);
    const bool blank = State.Motd.empty();
    // With the edit button, which begins 134 from the right edge, the text ends 4 before it.
    // Without the button the text has a margin of 12 on both sides.
    FitParagraph(Inside(strip, 12, 4, strip.Width - (mayEdit ? 150 : 24), 56),
                 blank ? L10n::T("ui.guild.no_motd") : State.Motd, PlainText(15),
                 blank ? Color(0.7f, 0.7f, 0.7f) : Color(0.55f, 1, 0.6f));
    if (mayEdit && sideButton("ui.guild.edit")) {
        // Cut to the limit of the field, so that the draft does not start out longer than the
        // field permits.
        _motdDraft = Text::Left(State.Motd, GuildRules::MotdMax);
        _editingMotd = true;
    }
}

int GuildPanel::DrawActions(Rect row, const GuildMemberView& member, const Gui::Style& button,
                            const SendFunction& send) {
    // This covers the player's own row when the player is the leader, so a leader cannot kick or
    // demote himself from here.
    if (member.Rank == GuildRank::Leader) return 0;

    const std::int64_t id = member.CharacterId;
    int count = 0;
    // Calling this claims a place, from right to left, so it must run exactly once for a button
    // that is drawn. In a row 700 wide the places begin at 580, 464 and 348.
    const auto nextPlace = [&] { return Inside(row, row.Width - 10 - 110 - ActionPitch * count++, 11, 110, 38); };
    const auto confirmed = [&](std::string_view action, std::string_view key) {
        // The question is keyed by action and character, not by row index, so a list that changes
        // its order does not carry a pending question over to another member.
        return _confirm.Button(nextPlace(), {action, id}, L10n::T(key), button, ActionScale);
    };

    // The right is tested first: without it no place is claimed, and the next button moves to the
    // right edge instead of leaving a gap.
    if (GuildRules::CanKick(State.MyRank, member.Rank) && confirmed("kick", "ui.guild.kick"))
        send(GuildMessages::Kick(id));
    if (State.MyRank != GuildRank::Leader) return count;

    if (confirmed("lead", "ui.guild.make_leader")) send(GuildMessages::SetRank(id, GuildRank::Leader));
    const bool vice = member.Rank == GuildRank::Vice;
    // One button serves both directions. Since a second press reverses the first, it sends without
    // a question, and it withdraws one that is still pending.
    if (UiSkin::FitButton(nextPlace(), L10n::T(vice ? "ui.guild.demote" : "ui.guild.promote"), button, ActionScale)) {
        send(GuildMessages::SetRank(id, vice ? GuildRank::Member : GuildRank::Vice));
        _confirm.Disarm();
    }
    return count;
}

void GuildPanel::DrawMemberTexts(Rect row, float width, const GuildMemberView& member) {
    Roster::DrawName(Inside(row, Roster::TextLeft, 5, width, 26), member.Name, member.Online());

    // `assign` drops the text of the previous row but keeps the string's memory; `AppendSummary`
    // then adds to it.
    _summary.assign(L10n::T(_text.Concat("ui.guild.rank_", GuildRules::RankKey(member.Rank)))).append(" · ");
    Roster::AppendSummary(_summary, member.Level, member.ClassId, member.Online());
    UiSkin::FitLabel(Inside(row, Roster::TextLeft, 32, width, 22), _summary, PlainText(15), RankColor(member.Rank));
}

void GuildPanel::DrawWaysOut(Rect window, const Gui::Style& button, const SendFunction& send) {
    const Rect leave = Inside(window, Window::MenuInset, window.Height - 74, 200, 50);
    if (_confirm.Button(leave, {"leave"}, L10n::T("ui.guild.leave"), button)) send(GuildMessages::Leave());
    // The rank is tested first, so others neither see nor can press this button. It stands 12 to
    // the right of the leave button, which is 200 wide.
    if (State.MyRank == GuildRank::Leader &&
        _confirm.Button(leave.Moved(212, 0), {"disband"}, L10n::T("ui.guild.disband"), button)) {
        send(GuildMessages::Disband());
    }
}

void GuildPanel::DrawCreate(Rect body, const Gui::Style& button, int level, std::int64_t gold,
                            const SendFunction& send) {
    const std::string cost = Number::Grouped(GuildRules::CreateCost, '.');
    FitParagraph(Inside(body, 0, 0, body.Width, 70),
                 _text.Fill(L10n::T("ui.guild.requirements"), GuildRules::CreateLevel, cost), PlainText(15),
                 {0.85f, 0.83f, 0.75f});

    const Rect nameLine = Inside(body, 0, 84, body.Width, 44);
    // The field shrinks when the body is narrower than 610: at 500 it gets 500 - 190 = 310 instead
    // of 420.
    FormRow(nameLine, std::min(420.0f, body.Width - 190), "ui.guild.name", NameField, _name, GuildRules::NameMax);

    const Rect tagLine = Inside(body, 0, 140, body.Width, 44);
    FormRow(tagLine, 140, "ui.guild.tag", TagField, _tag, GuildRules::TagMax, true);
    // The tag field ends at 190 + 140 = 330, so the hint follows 15 behind it.
    FitParagraph(Inside(tagLine, 345, 0, body.Width - 345, 44), L10n::T("ui.guild.tag_hint"), PlainText(15), HintColor);

    // The scope lasts to the end of the method and must begin below the two fields. Above them it
    // would disable the very fields whose content has to become valid first.
    const Gui::EnabledScope qualified(level >= GuildRules::CreateLevel && gold >= GuildRules::CreateCost &&
                                      GuildRules::CleanName(_name) && GuildRules::CleanTag(_tag));
    if (UiSkin::FitButton(Inside(body, 0, 210, 360, 54), _text.Fill(L10n::T("ui.guild.create"), cost), button)) {
        send(GuildMessages::Create(_name, _tag));
    }
}

}  // namespace Tessaril::Client
