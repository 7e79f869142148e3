/*
 * Builds and reads the messages for friends, blocked players and whispers. Requests that start
 * from a player in the world carry an entity id, while those that act on a list entry or a whisper
 * partner carry a character id. Both are plain 64-bit numbers, so neither the compiler nor a
 * reader notices when one is passed for the other. Each reader takes its fields in the order of
 * its writer.
 */
#include "shared/protocol/friend_messages.h"

#include "shared/protocol/packet_writer.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared::FriendMessages {
namespace {

// The level takes 16 bits and reads back as 0 to 65535. Whether the friend is online is not sent,
// as the entity id already tells.
void WriteFriend(PacketWriter& w, const FriendView& view) {
    w.WriteInt64(view.CharacterId)
        .WriteString(view.Name)
        .WriteUInt16(Wire::Low16(view.Level))
        .WriteString(view.ClassId)
        .WriteInt64(view.EntityId);
}

FriendView ReadFriend(PacketReader& r) {
    return {
        .CharacterId = r.ReadInt64(),
        .Name = r.ReadString(),
        .Level = r.ReadUInt16(),
        .ClassId = r.ReadString(),
        .EntityId = r.ReadInt64(),
    };
}

void WriteBlocked(PacketWriter& w, const BlockedView& view) {
    w.WriteInt64(view.CharacterId).WriteString(view.Name);
}

BlockedView ReadBlocked(PacketReader& r) {
    return {.CharacterId = r.ReadInt64(), .Name = r.ReadString()};
}

}  // namespace

Frame Request(std::int64_t entityId) {
    return PacketWriter(Opcode::FriendRequest).WriteInt64(entityId).ToArray();
}

std::int64_t ReadRequest(PacketReader& r) {
    return r.ReadInt64();
}

// Names the player who asked, by the entity id that came with `Requested`, so the answer finds its
// invitation.
Frame Respond(std::int64_t fromEntityId, bool accept) {
    return PacketWriter(Opcode::FriendRespond).WriteInt64(fromEntityId).WriteBool(accept).ToArray();
}

InvitationAnswer ReadRespond(PacketReader& r) {
    return {.FromId = r.ReadInt64(), .Accept = r.ReadBool()};
}

// Takes the character id, because a friend who is offline has no entity id and must still be
// removable.
Frame Remove(std::int64_t characterId) {
    return PacketWriter(Opcode::FriendRemove).WriteInt64(characterId).ToArray();
}

std::int64_t ReadRemove(PacketReader& r) {
    return r.ReadInt64();
}

Frame Block(std::int64_t entityId) {
    return PacketWriter(Opcode::Block).WriteInt64(entityId).ToArray();
}

std::int64_t ReadBlock(PacketReader& r) {
    return r.ReadInt64();
}

// Undoes `Block` but takes the other kind of id: the character id from the `BlockedView`, which
// holds no entity id.
Frame Unblock(std::int64_t characterId) {
    return PacketWriter(Opcode::Unblock).WriteInt64(characterId).ToArray();
}

std::int64_t ReadUnblock(PacketReader& r) {
    return r.ReadInt64();
}

Frame Whisper(std::int64_t characterId, std::string_view text) {
    return PacketWriter(Opcode::Whisper).WriteInt64(characterId).WriteString(text).ToArray();
}

WhisperPayload ReadWhisper(PacketReader& r) {
    return {.CharacterId = r.ReadInt64(), .Text = r.ReadString()};
}

Frame Requested(std::int64_t fromEntityId, std::string_view fromName, int fromLevel) {
    return PacketWriter(Opcode::FriendRequested)
        .WriteInt64(fromEntityId)
        .WriteString(fromName)
        .WriteUInt16(Wire::Low16(fromLevel))
        .ToArray();
}

// Fills the `Invitation` whose `FromId` is the entity id to hand to `Respond`.
Invitation ReadRequested(PacketReader& r) {
    return {.FromId = r.ReadInt64(), .FromName = r.ReadString(), .FromLevel = r.ReadUInt16()};
}

Frame List(const FriendList& list) {
    return PacketWriter(Opcode::FriendList)
        .WriteList16(list.Friends, WriteFriend)
        .WriteList16(list.Blocked, WriteBlocked)
        .ToArray();
}

// The two lists follow each other without a marker, so the friends must be read to their end
// before the blocked players can be.
FriendList ReadList(PacketReader& r) {
    return {.Friends = r.ReadList16(ReadFriend), .Blocked = r.ReadList16(ReadBlocked)};
}

// The other player is the recipient when `outgoing` is true and the sender when it is false, so
// one message serves both ends of a whisper.
Frame WhisperLine(bool outgoing, std::int64_t otherCharacterId, std::string_view otherName, std::string_view text) {
    return PacketWriter(Opcode::WhisperMessage)
        .WriteBool(outgoing)
        .WriteInt64(otherCharacterId)
        .WriteString(otherName)
        .WriteString(text)
        .ToArray();
}

WhisperLinePayload ReadWhisperLine(PacketReader& r) {
    return {
        .Outgoing = r.ReadBool(),
        .OtherCharacterId = r.ReadInt64(),
        .OtherName = r.ReadString(),
        .Text = r.ReadString(),
    };
}

}  // namespace Tessaril::Shared::FriendMessages
