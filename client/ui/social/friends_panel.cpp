/*
 * Draws the friends window and, apart from it, the popup of an incoming request. Both tabs read
 * `List`, which the buttons never change: they send a message, and a row stays until OnList brings
 * a new list. Draw is meant to be called in every pass, even while the window is closed, because
 * that is when a half-confirmed removal is dropped.
 */
#include "client/ui/social/friends_panel.h"

#include "base/text.h"
#include "client/content/l10n.h"
#include "client/ui/common/rows.h"
#include "client/ui/common/window_text.h"
#include "client/ui/social/roster.h"
#include "shared/protocol/party_messages.h"
#include "shared/rules/friend_rules.h"

namespace Tessaril::Client {
namespace {

// The index of the second tab; any other value shows the friends.
constexpr int BlockedTab = 1;
constexpr float RowButtonScale = 0.6f;
constexpr float RowButtonPitch = 124;

// Serves both lists, since it needs nothing of an entry but its Name. An empty list has no match.
template <class Players>
bool HasName(const Players& players, std::string_view name) {
    return std::ranges::any_of(players,
                               [name](const auto& player) { return Text::EqualsIgnoreCase(player.Name, name); });
}

void DrawEmptyNote(Rect body, std::string_view key) {
    FitParagraph(Inside(body, 6, 6, body.Width - 12, 90), L10n::T(key), PlainText(15), HintColor);
}

bool RowButton(Rect rect, std::string_view key, const Gui::Style& button, bool enabled = true) {
    // Lasts until the function returns, so it covers this one button. A disabled button is still
    // drawn and keeps its place in the row.
    const Gui::EnabledScope allowed(enabled);
    return UiSkin::FitButton(rect, L10n::T(key), button, RowButtonScale);
}

}  // namespace

void FriendsPanel::OnRequested(std::int64_t fromId, std::string_view name, int level) {
    _request.Offer(fromId, name, std::to_string(level));
}

void FriendsPanel::Reset() {
    Open = false;
    List = {};
    // Without this, a removal awaiting its second click could outlast the list it was made in.
    _confirmRemove.Disarm();
    _request.Clear();
}

bool FriendsPanel::IsFriend(std::string_view name) const {
    return HasName(List.Friends, name);
}

bool FriendsPanel::IsBlocked(std::string_view name) const {
    return HasName(List.Blocked, name);
}

int FriendsPanel::OnlineCount() const {
    return static_cast<int>(std::ranges::count_if(List.Friends, &FriendView::Online));
}

// Does not look at `Open`, so a request can be answered while the window is closed.
void FriendsPanel::DrawRequest(float x, float y, const Gui::Style& button, const UiFunction& ui,
                               const SendFunction& send) {
    _request.Draw(x, y, button, ui, send);
}

void FriendsPanel::Draw(float width, float height, const Gui::Style& button, const CanInvite& canInvite,
                        const Whisper& whisper, const SendFunction& send) {
    // Catches every way of closing, also when other code clears `Open`: a removal must be started
    // afresh after reopening.
    if (!Open) {
        _confirmRemove.Disarm();
        return;
    }

    const Rect window = Window::Centered(width, height, {760, 620}, {24, 16});
    Window::DrawMenuFrame(window, L10n::T("ui.friends.title"));
    DrawTabs(window);

    // Leaves 128 for the title and tabs and 90 for the close button, so a window 620 high has a
    // body of 402.
    const Rect body =
        Inside(window, Window::MenuInset, 128, window.Width - 2 * Window::MenuInset, window.Height - 128 - 90);
    if (_tab == BlockedTab) {
        DrawBlocked(body, button, send);
    } else {
        DrawFriends(body, button, canInvite, whisper, send);
    }

    if (Window::MenuCloseButton(window, button)) Open = false;
}

void FriendsPanel::DrawTabs(Rect window) {
    // Each caption has its own buffer because MenuTabs takes both at once; in a shared one the
    // second would overwrite the first.
    const std::string_view friends = _friendsCaption.Fill("{0} ({1}/{2})", L10n::T("ui.friends.tab_friends"),
                                                          List.Friends.size(), FriendRules::MaxFriends);
    const std::string_view blocked =
        _blockedCaption.Fill("{0} ({1})", L10n::T("ui.friends.tab_blocked"), List.Blocked.size());
    // The tabs share `_scroll`, and an offset from a long list would make no sense in the other
    // one.
    if (Window::MenuTabs(window, friends, blocked, _tab)) _scroll = 0;
}

void FriendsPanel::DrawFriends(Rect body, const Gui::Style& button, const CanInvite& canInvite, const Whisper& whisper,
                               const SendFunction& send) {
    if (List.Friends.empty()) DrawEmptyNote(body, "ui.friends.empty");

    const RowLayout layout{.Width = body.Width - 18, .Height = 64, .Pitch = 70};
    ScrollingRows(body, _scroll, List.Friends.size(), layout, [&](std::size_t index, Rect row) {
        // `view` refers into `List` and is used until the end of the row, so neither `send` nor
        // the callbacks may replace `List` while the rows are drawn.
        const FriendView& view = List.Friends[index];
        DrawRowBackground(row);

        // The buttons, from the right.
        Rect place = Inside(row, row.Width - 10 - 116, 12, 116, 40);
        // The key holds the CharacterId rather than the row's index, so the confirmation stays
        // with this friend if a new list moves the rows between the two clicks.
        if (_confirmRemove.Button(place, {"remove", view.CharacterId}, L10n::T("ui.friends.remove"), button,
                                  RowButtonScale)) {
            send(FriendMessages::Remove(view.CharacterId));
        }
        // Inviting and messaging are offered only for friends who are online. Each step left is
        // 124, the button's 116 and a gap of 8, and `place` ends at the leftmost button drawn.
        if (view.Online()) {
            place.X -= RowButtonPitch;
            if (RowButton(place, "ui.friends.party", button, canInvite(view.EntityId)))
                send(PartyMessages::Invite(view.EntityId));
            place.X -= RowButtonPitch;
            if (RowButton(place, "ui.friends.message", button)) {
                whisper(view.CharacterId, view.Name);
                Open = false;
            }
        }

        // Comes last because the buttons decide how much room is left: the texts end 10 before the
        // leftmost one, 248 earlier for a friend who is online than for one who is not.
        DrawFriendTexts(row, place.X - 10, view);
    });
}

void FriendsPanel::DrawFriendTexts(Rect row, float right, const FriendView& view) {
    const float width = right - Roster::TextLeft;
    Roster::DrawOnlineDot(row, view.Online());
    Roster::DrawName(Inside(row, Roster::TextLeft, 6, width, 28), view.Name, view.Online());

    // AppendSummary adds to what is there, so the previous row's text has to go first.
    _summary.clear();
    Roster::AppendSummary(_summary, view.Level, view.ClassId, view.Online());
    UiSkin::FitLabel(Inside(row, Roster::TextLeft, 34, width, 22), _summary, PlainText(15), HintColor);
}

void FriendsPanel::DrawBlocked(Rect body, const Gui::Style& button, const SendFunction& send) {
    if (List.Blocked.empty()) DrawEmptyNote(body, "ui.friends.blocked_empty");

    const RowLayout layout{.Width = body.Width - 18, .Height = 56, .Pitch = 62};
    ScrollingRows(body, _scroll, List.Blocked.size(), layout, [&](std::size_t index, Rect row) {
        const BlockedView& view = List.Blocked[index];
        DrawRowBackground(row);
        // The name ends 174 from the right edge, 14 before the button.
        UiSkin::FitLabel(Inside(row, 16, 12, row.Width - 190, 30), view.Name, BoldText(19), UiSkin::TextLight);
        // Unblocking sends at once, without the confirmation that removing a friend asks for.
        if (RowButton(Inside(row, row.Width - 160, 8, 150, 40), "ui.friends.unblock", button)) {
            send(FriendMessages::Unblock(view.CharacterId));
        }
    });
}

}  // namespace Tessaril::Client
