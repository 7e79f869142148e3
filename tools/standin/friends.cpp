/*
 * Keeps friendships and blocks as ids on the players, and delivers whispers and local chat. A
 * friendship stands on both sides, so OnRespond adds it to both players and Part removes it from
 * both, while a block stands only with the one who set it. Requests go through Invitations:
 * OnRequest extends one, and OnRespond answers it under the same opcode, FriendRequested.
 */
#include "tools/standin/friends.h"

#include "base/string_map.h"
#include "shared/protocol/chat_messages.h"
#include "shared/protocol/friend_messages.h"
#include "tools/standin/invitations.h"

namespace Tessaril::StandIn::Friends {
namespace {

// Erasing an absent id does nothing, so OnBlock can call this for players who were never friends.
void Part(Player& a, Player& b) {
    a.Friends.erase(b.Id);
    b.Friends.erase(a.Id);
}

}  // namespace

void OnRequest(Realm& realm, Player& player, PacketReader& r) {
    Player& other = Invitations::Other(realm, player, FriendMessages::ReadRequest(r));
    if (player.Friends.contains(other.Id)) return;
    Invitations::Extend(realm, player, other, FriendMessages::Requested(player.Id, player.Name, player.Level));
}

void OnRespond(Realm& realm, Player& player, PacketReader& r) {
    Player* other = Invitations::Answer(realm, player, Opcode::FriendRequested, FriendMessages::ReadRespond(r));
    // Null means that no friendship comes of this answer, and neither side is changed.
    if (other == nullptr) return;
    player.Friends.insert(other->Id);
    other->Friends.insert(player.Id);
}

void OnRemove(Realm& realm, Player& player, PacketReader& r) {
    if (Player* other = Lookup(realm.Players, FriendMessages::ReadRemove(r))) Part(player, *other);
}

void OnBlock(Realm& realm, Player& player, PacketReader& r) {
    Player& other = Invitations::Other(realm, player, FriendMessages::ReadBlock(r));
    // A block also ends the friendship, on both sides.
    Part(player, other);
    player.Blocked.insert(other.Id);
}

void OnUnblock(Realm& /*realm*/, Player& player, PacketReader& r) {
    player.Blocked.erase(FriendMessages::ReadUnblock(r));
}

void OnWhisper(Realm& realm, Player& player, PacketReader& r) {
    const auto [otherId, typed] = FriendMessages::ReadWhisper(r);
    const Player& other = Invitations::Other(realm, player, otherId);
    const std::string text = ChatMessages::Sanitize(typed);
    // Tested after Sanitize, which may leave nothing of what was typed.
    if (text.empty()) return;
    // The sender gets this line whether or not the other has blocked him.
    realm.Send(player, FriendMessages::WhisperLine(true, other.Id, other.Name, text));
    if (!other.Blocked.contains(player.Id))
        realm.Send(other, FriendMessages::WhisperLine(false, player.Id, player.Name, text));
}

void OnSay(Realm& realm, Player& player, PacketReader& r) {
    const ChatLine line{ChatChannel::Local, player.Id, player.Name,
                        ChatMessages::Sanitize(ChatMessages::ReadSay(r).Text)};
    if (line.Text.empty()) return;
    for (const Player& listener : realm.OnlinePlayers()) {
        // Blocks are looked up with each listener, so one player's block does not silence the
        // speaker for others.
        if (Sees(listener, player) && !listener.Blocked.contains(player.Id))
            realm.Send(listener, ChatMessages::Line(line));
    }
}

}  // namespace Tessaril::StandIn::Friends
