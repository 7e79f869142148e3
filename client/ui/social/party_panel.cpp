/*
 * Draws the party's box from `State` and sends what the player presses; the box changes when a new
 * state arrives, not at the press. Who leads is worked out from `LeaderId` and the `selfId` handed
 * in. `DrawMode` and `DrawCaption` read `State` without a test, so they may run only after `Draw`
 * has made sure that there is one.
 */
#include "client/ui/social/party_panel.h"

#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/sound.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "platform/gui/event.h"

namespace Tessaril::Client {
namespace {

constexpr float BoxWidth = 214;
constexpr float HeaderHeight = 30;
constexpr float FooterHeight = 34;
constexpr float RowPitch = 40;
constexpr float KickWidth = 40;

void DrawBars(Rect row, const PartyMember& member) {
    // The bars take 19 to 27 and 28 to 34 of the row, below the caption, which is 18 high.
    // Percentages become fractions: 50 gives 0.5.
    Hud::Bar(Inside(row, 0, 19, row.Width, 8), member.HealthPercent / 100.0f, {0.35f, 0.85f, 0.35f});
    Hud::Bar(Inside(row, 0, 28, row.Width, 6), member.ManaPercent / 100.0f, {0.35f, 0.55f, 1});
}

}  // namespace

void PartyPanel::OnInvited(std::int64_t fromId, std::string_view name, int level) {
    _invite.Offer(fromId, name, std::to_string(level));
}

void PartyPanel::Reset() {
    State.reset();
    _invite.Clear();
}

bool PartyPanel::IsMember(std::int64_t id) const {
    return State && std::ranges::find(State->Members, id, &PartyMember::Id) != State->Members.end();
}

bool PartyPanel::CanInvite(std::int64_t selfId, std::int64_t targetId) const {
    if (targetId == selfId || IsMember(targetId)) return false;
    // Without a party anyone else may be invited; in a party only its leader may do so, while
    // there is room. `ssize` keeps the comparison signed.
    return !InParty() || (State->LeaderId == selfId && std::ssize(State->Members) < PartyRules::MaxMembers);
}

void PartyPanel::Draw(float x, float y, std::int64_t selfId, const Gui::Style& button, const UiFunction& ui,
                      const SendFunction& send) {
    // Comes before the test of `State`, because an invitation can be open while the player has no
    // party. It stands 16 right of the box.
    _invite.Draw(x + 230, y, button, ui, send);
    if (!State) return;

    const bool leading = State->LeaderId == selfId;
    // Three members give 30 + 3 * 40 + 34 = 184. What follows is placed from the rectangle that
    // `ui` returns, not from `x` and `y`.
    const Rect box = ui({x, y, BoxWidth, HeaderHeight + State->Members.size() * RowPitch + FooterHeight});
    Hud::Panel(box);
    UiSkin::FitLabel(Inside(box, 10, 4, 80, 24), L10n::T("ui.party.title"), BoldText(15), UiSkin::TextLight);
    DrawMode(Inside(box, box.Width - 112, 4, 104, 22), leading, send);

    Rect row = Inside(box, 8, HeaderHeight, box.Width - 16, RowPitch);
    for (const PartyMember& member : State->Members) {
        const bool kickable = leading && member.Id != selfId;
        DrawCaption(Inside(row, 0, 0, row.Width - KickWidth, 18), member);
        // The bars reach into the kick button's column when there is no button; otherwise they end
        // 4 before it. The caption leaves the column free in both cases.
        DrawBars(Inside(row, 0, 0, kickable ? row.Width - KickWidth - 4 : row.Width, RowPitch), member);
        const Rect kick = Inside(row, row.Width - KickWidth, 14, KickWidth, 22);
        // The loop holds a reference into `State->Members`, so `send` must not replace `State`
        // before it returns.
        if (kickable && UiSkin::FitButton(kick, L10n::T("ui.party.kick"), button)) send(PartyMessages::Kick(member.Id));
        row.Y += RowPitch;
    }

    // Sharing is chosen but not in effect. The note stands below the box, so the box keeps its
    // height.
    if (State->Mode == PartyXpMode::Shared && !State->SharedActive) {
        UiSkin::FitLabel({row.X, box.Bottom() + 2, 320, 18}, L10n::T("ui.party.shared_off"), PlainText(13),
                         {1, 0.75f, 0.35f});
    }
    if (UiSkin::FitButton({row.X, box.Bottom() - 30, row.Width, 26}, L10n::T("ui.party.leave"), button)) {
        send(PartyMessages::Leave());
    }
}

void PartyPanel::DrawMode(Rect rect, bool leading, const SendFunction& send) {
    const bool shared = State->Mode == PartyXpMode::Shared;
    const std::string& mode = L10n::T(shared ? "ui.party.mode_shared" : "ui.party.mode_damage");
    // Green means that sharing is in effect, not merely chosen. The arrows show the leader that
    // the text can be pressed.
    UiSkin::FitLabel(rect, _detail.Concat(leading ? "⇄ " : "", mode), PlainText(13),
                     shared && State->SharedActive ? Color(0.55f, 0.9f, 0.55f) : Color(0.85f, 0.85f, 0.85f));
    if (leading && Sound::Button(rect))
        send(PartyMessages::SetMode(shared ? PartyXpMode::ByDamage : PartyXpMode::Shared));
}

/// The name, as much of it as leaves room for the level right behind it.
void PartyPanel::DrawCaption(Rect line, const PartyMember& member) {
    // Nothing here takes input, so the measuring is spared on other events.
    if (!Gui::IsRepaint()) return;
    const Gui::Style style = PlainText(13);
    const Color color = member.Nearby ? UiSkin::TextLight : Color(0.6f, 0.6f, 0.6f);
    // Name and level need a buffer each, since both views are in use until the end of the method.
    const std::string_view name = _name.Concat(member.Id == State->LeaderId ? "★ " : "", UiSkin::Showable(member.Name));
    const std::string_view level = member.Nearby ? _detail.Concat("  ", member.Level)
                                                 : _detail.Concat("  ", member.Level, "  · ", L10n::T("ui.party.far"));

    // The level gets its width first and the name the rest, but at least 40: a line of 158 with a
    // level of 50 leaves 108.
    const float room = std::max(40.0f, line.Width - Gui::MeasureWidth(level, style));
    UiSkin::FitLabel(Inside(line, 0, 0, room, line.Height), name, style, color);

    // Asked with the same text, style and room as the label above, to learn where the fitted name
    // ends; the level starts there.
    const UiSkin::FittedText& fitted = UiSkin::Fit(name, style, room);
    const float used = Gui::MeasureWidth(fitted.Text, style.WithSize(fitted.FontSize));
    UiSkin::OutlinedLabel(Inside(line, used, 0, line.Width - used, line.Height), level, style.WithWrap(false), color);
}

}  // namespace Tessaril::Client
