/*
 * Keeps the lists of friends and blocked players as last received, answers questions about them by
 * name, and draws the window and the request popup. Incoming messages enter through OnList and
 * OnRequested; outgoing ones leave through the `send` passed to the draw functions, so the panel
 * holds no connection of its own.
 */
#pragma once

#include <functional>

#include "client/ui/common/confirmation.h"
#include "client/ui/common/invitation_popup.h"
#include "shared/protocol/friend_messages.h"

namespace Tessaril::Client {

/// The window of friends and blocked players, and the popup of a friend request.
class FriendsPanel {
public:
    using CanInvite = std::function<bool(std::int64_t entityId)>;
    using Whisper = std::function<void(std::int64_t characterId, std::string_view name)>;

    bool Open = false;
    // Replaced as a whole by OnList, so references to its entries do not outlast a new list.
    FriendList List;

    void OnList(FriendList list) { List = std::move(list); }
    void OnRequested(std::int64_t fromId, std::string_view name, int level);

    /// Closes the window, and forgets the lists and the request.
    void Reset();

    /// Names match in any case.
    bool IsFriend(std::string_view name) const;
    bool IsBlocked(std::string_view name) const;
    int OnlineCount() const;

    void DrawRequest(float x, float y, const Gui::Style& button, const UiFunction& ui, const SendFunction& send);
    void Draw(float width, float height, const Gui::Style& button, const CanInvite& canInvite, const Whisper& whisper,
              const SendFunction& send);

private:
    void DrawTabs(Rect window);
    void DrawFriends(Rect body, const Gui::Style& button, const CanInvite& canInvite, const Whisper& whisper,
                     const SendFunction& send);
    void DrawFriendTexts(Rect row, float right, const FriendView& view);
    void DrawBlocked(Rect body, const Gui::Style& button, const SendFunction& send);

    // 0 for friends, 1 for blocked players.
    int _tab = 0;
    float _scroll = 0;
    // One for all rows; the key given with each button tells them apart.
    Confirmation _confirmRemove;
    // Takes the function that makes the reply, so the popup itself need not know about friends.
    InvitationPopup _request{"ui.friends.requested", FriendMessages::Respond};
    Text::Buffer _friendsCaption;
    Text::Buffer _blockedCaption;
    std::string _summary;
};

}  // namespace Tessaril::Client
