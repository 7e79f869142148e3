/*
 * Declares the data and the functions for friends, blocked players and whispers. Each request or
 * notice has a function that makes the frame and a reader that gives back its values. The list
 * from the server supplies the character ids that `Remove`, `Unblock` and `Whisper` take.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/protocol/frame.h"
#include "shared/protocol/invitation.h"
#include "shared/protocol/packet_reader.h"

namespace Tessaril::Shared {

struct FriendView {
    std::int64_t CharacterId = 0;
    std::string Name{};
    int Level = 0;
    std::string ClassId{};
    std::int64_t EntityId = 0;  ///< 0 while offline.

    // Derived from the entity id, so it cannot disagree with it.
    bool Online() const { return EntityId != 0; }

    // Covers the entity id too, so a friend who comes online compares as changed.
    bool operator==(const FriendView&) const = default;
};

struct BlockedView {
    std::int64_t CharacterId = 0;
    std::string Name{};

    bool operator==(const BlockedView&) const = default;
};

struct FriendList {
    std::vector<FriendView> Friends{};
    std::vector<BlockedView> Blocked{};

    // The order counts: the same friends in another order are not equal.
    bool operator==(const FriendList&) const = default;
};

struct WhisperPayload {
    std::int64_t CharacterId = 0;
    std::string Text{};

    bool operator==(const WhisperPayload&) const = default;
};

struct WhisperLinePayload {
    bool Outgoing = false;  ///< The echo of a whisper that this player sent.
    // The partner in the conversation, never this player, whichever way the whisper went.
    std::int64_t OtherCharacterId = 0;
    std::string OtherName{};
    std::string Text{};

    bool operator==(const WhisperLinePayload&) const = default;
};

/// Friends, blocked players and whispers. An entity id lasts while a player is online, a character id for good.
namespace FriendMessages {

// Client to server.

Frame Request(std::int64_t entityId);
std::int64_t ReadRequest(PacketReader& r);

Frame Respond(std::int64_t fromEntityId, bool accept);
InvitationAnswer ReadRespond(PacketReader& r);

Frame Remove(std::int64_t characterId);
std::int64_t ReadRemove(PacketReader& r);

// Needs an entity id, so it applies to a player who is online.
Frame Block(std::int64_t entityId);
std::int64_t ReadBlock(PacketReader& r);

Frame Unblock(std::int64_t characterId);
std::int64_t ReadUnblock(PacketReader& r);

Frame Whisper(std::int64_t characterId, std::string_view text);
WhisperPayload ReadWhisper(PacketReader& r);

// Server to client.

Frame Requested(std::int64_t fromEntityId, std::string_view fromName, int fromLevel);
Invitation ReadRequested(PacketReader& r);

// Carries both lists whole, so the receiver can replace what it holds.
Frame List(const FriendList& list);
FriendList ReadList(PacketReader& r);

Frame WhisperLine(bool outgoing, std::int64_t otherCharacterId, std::string_view otherName, std::string_view text);
WhisperLinePayload ReadWhisperLine(PacketReader& r);

}  // namespace FriendMessages

}  // namespace Tessaril::Shared
