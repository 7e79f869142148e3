/*
 * Encodes and decodes the messages about a party: invitations, answers, its XP mode and its full
 * state. Each writer starts a `PacketWriter` with its opcode and finishes with `ToArray`; the
 * matching reader gets a `PacketReader` that has already consumed the opcode. The two sides share
 * no schema, so a field added to one must be added at the same place in the other.
 */
#include "shared/protocol/party_messages.h"

#include "shared/protocol/packet_writer.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared::PartyMessages {
namespace {

// Accepts just the byte of `Shared` and turns every other value into `ByDamage`, so an unknown
// byte does not cost the whole message.
PartyXpMode ReadMode(PacketReader& r) {
    return r.ReadEnum<PartyXpMode>() == PartyXpMode::Shared ? PartyXpMode::Shared : PartyXpMode::ByDamage;
}

void WriteMember(PacketWriter& w, const PartyMember& member) {
    w.WriteInt64(member.Id)
        .WriteString(member.Name)
        .WriteUInt16(Wire::Low16(member.Level))
        .WriteString(member.ClassId)
        .WriteByte(member.HealthPercent)
        .WriteByte(member.ManaPercent)
        .WriteBool(member.Nearby);
}

PartyMember ReadMember(PacketReader& r) {
    // Braced initialisers run from left to right, so the reads follow the wire order; as function
    // arguments they could run in any order.
    return {
        .Id = r.ReadInt64(),
        .Name = r.ReadString(),
        .Level = r.ReadUInt16(),
        .ClassId = r.ReadString(),
        .HealthPercent = r.ReadByte(),
        .ManaPercent = r.ReadByte(),
        .Nearby = r.ReadBool(),
    };
}

}  // namespace

Frame Invite(std::int64_t playerId) {
    return PacketWriter(Opcode::PartyInvite).WriteInt64(playerId).ToArray();
}

std::int64_t ReadInvite(PacketReader& r) {
    return r.ReadInt64();
}

Frame Respond(std::int64_t leaderId, bool accept) {
    return PacketWriter(Opcode::PartyRespond).WriteInt64(leaderId).WriteBool(accept).ToArray();
}

InvitationAnswer ReadRespond(PacketReader& r) {
    return {.FromId = r.ReadInt64(), .Accept = r.ReadBool()};
}

// The opcode is the whole message, so there is nothing for a reader to take out.
Frame Leave() {
    return PacketWriter(Opcode::PartyLeave).ToArray();
}

Frame Kick(std::int64_t memberId) {
    return PacketWriter(Opcode::PartyKick).WriteInt64(memberId).ToArray();
}

std::int64_t ReadKick(PacketReader& r) {
    return r.ReadInt64();
}

Frame SetMode(PartyXpMode mode) {
    return PacketWriter(Opcode::PartySetMode).WriteEnum(mode).ToArray();
}

PartyXpMode ReadSetMode(PacketReader& r) {
    return ReadMode(r);
}

Frame Invited(std::int64_t fromId, std::string_view fromName, int fromLevel) {
    return PacketWriter(Opcode::PartyInvited)
        .WriteInt64(fromId)
        .WriteString(fromName)
        .WriteUInt16(Wire::Low16(fromLevel))
        .ToArray();
}

Invitation ReadInvited(PacketReader& r) {
    return {.FromId = r.ReadInt64(), .FromName = r.ReadString(), .FromLevel = r.ReadUInt16()};
}

// More than 255 members raise an argument error here instead of being cut off.
Frame Update(const PartyState& party) {
    return PacketWriter(Opcode::PartyUpdate)
        .WriteInt64(party.LeaderId)
        .WriteEnum(party.Mode)
        .WriteBool(party.SharedActive)
        .WriteList8(party.Members, WriteMember)
        .ToArray();
}

PartyState ReadUpdate(PacketReader& r) {
    return {
        .LeaderId = r.ReadInt64(),
        .Mode = ReadMode(r),
        .SharedActive = r.ReadBool(),
        .Members = r.ReadList8(ReadMember),
    };
}

Frame Closed() {
    return PacketWriter(Opcode::PartyClosed).ToArray();
}

}  // namespace Tessaril::Shared::PartyMessages
