/*
 * Encodes and decodes the guild messages, one function pair per message that has a payload. A
 * writer function starts a PacketWriter with its opcode, appends the fields in a fixed order and
 * returns the finished frame; the matching Read function takes the same fields in the same order.
 * The readers do not look at the opcode, so the caller must already have picked the right one. No
 * state is kept between calls.
 */
#include "shared/protocol/guild_messages.h"

#include "shared/protocol/packet_writer.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared::GuildMessages {
namespace {

// Runs once per entry of the list in Info, and its field order must match ReadMember. Level is an
// int in memory but takes 16 bits here, while both ids keep their full 64 bits.
void WriteMember(PacketWriter& w, const GuildMemberView& member) {
    w.WriteInt64(member.CharacterId)
        .WriteString(member.Name)
        .WriteUInt16(Wire::Low16(member.Level))
        .WriteString(member.ClassId)
        .WriteEnum(member.Rank)
        .WriteInt64(member.EntityId);
}

// Initialisers in braces run from top to bottom, so the order of these designators is the order of
// the reads. C++ also demands that they follow the declaration order in GuildMemberView, so moving
// a field there means changing both this function and WriteMember.
GuildMemberView ReadMember(PacketReader& r) {
    return {
        .CharacterId = r.ReadInt64(),
        .Name = r.ReadString(),
        .Level = r.ReadUInt16(),
        .ClassId = r.ReadString(),
        .Rank = r.ReadEnum<GuildRank>(),
        .EntityId = r.ReadInt64(),
    };
}

}  // namespace

Frame Create(std::string_view name, std::string_view tag) {
    return PacketWriter(Opcode::GuildCreate).WriteString(name).WriteString(tag).ToArray();
}

GuildCreatePayload ReadCreate(PacketReader& r) {
    return {.Name = r.ReadString(), .Tag = r.ReadString()};
}

// Takes an entity id, unlike Kick and SetRank, which take character ids. Both are 64-bit integers,
// so the compiler will not notice a mix-up.
Frame Invite(std::int64_t entityId) {
    return PacketWriter(Opcode::GuildInvite).WriteInt64(entityId).ToArray();
}

std::int64_t ReadInvite(PacketReader& r) {
    return r.ReadInt64();
}

Frame Respond(std::int64_t fromEntityId, bool accept) {
    return PacketWriter(Opcode::GuildRespond).WriteInt64(fromEntityId).WriteBool(accept).ToArray();
}

InvitationAnswer ReadRespond(PacketReader& r) {
    return {.FromId = r.ReadInt64(), .Accept = r.ReadBool()};
}

Frame Leave() {
    return PacketWriter(Opcode::GuildLeave).ToArray();
}

// A character id can name a member whose EntityId is 0, that is, one who is offline.
Frame Kick(std::int64_t characterId) {
    return PacketWriter(Opcode::GuildKick).WriteInt64(characterId).ToArray();
}

std::int64_t ReadKick(PacketReader& r) {
    return r.ReadInt64();
}

Frame SetRank(std::int64_t characterId, GuildRank rank) {
    return PacketWriter(Opcode::GuildSetRank).WriteInt64(characterId).WriteEnum(rank).ToArray();
}

// Leader is the upper bound of the accepted values, so a rank added above it is refused here until
// the bound is raised.
GuildSetRankPayload ReadSetRank(PacketReader& r) {
    return {.CharacterId = r.ReadInt64(), .Rank = r.ReadEnumUpTo(GuildRank::Leader, "Cargo inválido.")};
}

Frame SetMotd(std::string_view text) {
    return PacketWriter(Opcode::GuildSetMotd).WriteString(text).ToArray();
}

std::string ReadSetMotd(PacketReader& r) {
    return r.ReadString();
}

Frame Disband() {
    return PacketWriter(Opcode::GuildDisband).ToArray();
}

Frame Say(std::string_view text) {
    return PacketWriter(Opcode::GuildChat).WriteString(text).ToArray();
}

std::string ReadSay(PacketReader& r) {
    return r.ReadString();
}

Frame Invited(std::int64_t fromEntityId, std::string_view fromName, std::string_view guildName, std::string_view tag) {
    return PacketWriter(Opcode::GuildInvited)
        .WriteInt64(fromEntityId)
        .WriteString(fromName)
        .WriteString(guildName)
        .WriteString(tag)
        .ToArray();
}

GuildInvitation ReadInvited(PacketReader& r) {
    return {.FromId = r.ReadInt64(), .FromName = r.ReadString(), .GuildName = r.ReadString(), .Tag = r.ReadString()};
}

// A default GuildState is a valid argument: its empty name tells the receiver, through InGuild,
// that the player has no guild.
Frame Info(const GuildState& guild) {
    return PacketWriter(Opcode::GuildInfo)
        .WriteString(guild.Name)
        .WriteString(guild.Tag)
        .WriteString(guild.Motd)
        .WriteEnum(guild.MyRank)
        .WriteList16(guild.Members, WriteMember)
        .ToArray();
}

// Must mirror Info field by field; Name, Tag and Motd are all strings, so swapping two of them
// would still decode, only into the wrong fields.
GuildState ReadInfo(PacketReader& r) {
    return {
        .Name = r.ReadString(),
        .Tag = r.ReadString(),
        .Motd = r.ReadString(),
        .MyRank = r.ReadEnum<GuildRank>(),
        .Members = r.ReadList16(ReadMember),
    };
}

Frame Line(std::int64_t speakerCharacterId, std::string_view speaker, std::string_view text) {
    return PacketWriter(Opcode::GuildChatMessage)
        .WriteInt64(speakerCharacterId)
        .WriteString(speaker)
        .WriteString(text)
        .ToArray();
}

GuildLinePayload ReadLine(PacketReader& r) {
    return {.SpeakerCharacterId = r.ReadInt64(), .Speaker = r.ReadString(), .Text = r.ReadString()};
}

}  // namespace Tessaril::Shared::GuildMessages
