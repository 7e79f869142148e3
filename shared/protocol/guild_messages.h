/*
 * Declares the data that guild messages carry and the functions that turn it into frames and back.
 * Players are named in two ways: by entity id in invitations and answers, and by character id in
 * rank changes, kicks and chat lines. GuildMemberView holds both, which lets a caller go from a
 * member to either kind of message.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/protocol/frame.h"
#include "shared/protocol/invitation.h"
#include "shared/protocol/packet_reader.h"
#include "shared/rules/guild_rules.h"

namespace Tessaril::Shared {

// Field order matters: ReadMember fills this struct with designated initialisers, which must
// follow it.
struct GuildMemberView {
    std::int64_t CharacterId = 0;
    std::string Name{};
    int Level = 0;
    std::string ClassId{};
    GuildRank Rank = GuildRank::Member;
    std::int64_t EntityId = 0;  ///< 0 while offline.

    // Derived from EntityId, so there is no separate flag to keep in step.
    bool Online() const { return EntityId != 0; }

    bool operator==(const GuildMemberView&) const = default;
};

/// The player's own guild; without one, the name is empty.
struct GuildState {
    std::string Name{};
    std::string Tag{};
    std::string Motd{};
    GuildRank MyRank = GuildRank::Member;
    std::vector<GuildMemberView> Members{};

    // The name alone decides; MyRank is Member by default even without a guild, so test this
    // first.
    bool InGuild() const { return !Name.empty(); }

    // Compares the members in order, so the same members listed in another order count as a
    // different state.
    bool operator==(const GuildState&) const = default;
};

struct GuildCreatePayload {
    std::string Name{};
    std::string Tag{};

    bool operator==(const GuildCreatePayload&) const = default;
};

// Built by ReadSetRank, which has already checked Rank against its upper bound.
struct GuildSetRankPayload {
    std::int64_t CharacterId = 0;
    GuildRank Rank = GuildRank::Member;

    bool operator==(const GuildSetRankPayload&) const = default;
};

// FromId is what the answer has to carry back through Respond.
struct GuildInvitation {
    std::int64_t FromId = 0;  ///< An entity id.
    std::string FromName{};
    std::string GuildName{};
    std::string Tag{};

    bool operator==(const GuildInvitation&) const = default;
};

// Carries the speaker's name next to the id, so a line can be shown without looking the speaker up
// in Members.
struct GuildLinePayload {
    std::int64_t SpeakerCharacterId = 0;
    std::string Speaker{};
    std::string Text{};

    bool operator==(const GuildLinePayload&) const = default;
};

namespace GuildMessages {

// Client to server.

Frame Create(std::string_view name, std::string_view tag);
GuildCreatePayload ReadCreate(PacketReader& r);

Frame Invite(std::int64_t entityId);
std::int64_t ReadInvite(PacketReader& r);

Frame Respond(std::int64_t fromEntityId, bool accept);
InvitationAnswer ReadRespond(PacketReader& r);

Frame Leave();

Frame Kick(std::int64_t characterId);
std::int64_t ReadKick(PacketReader& r);

Frame SetRank(std::int64_t characterId, GuildRank rank);
/// Rejects a rank that has no name.
GuildSetRankPayload ReadSetRank(PacketReader& r);

Frame SetMotd(std::string_view text);
std::string ReadSetMotd(PacketReader& r);

Frame Disband();

Frame Say(std::string_view text);
std::string ReadSay(PacketReader& r);

// Server to client.

Frame Invited(std::int64_t fromEntityId, std::string_view fromName, std::string_view guildName, std::string_view tag);
GuildInvitation ReadInvited(PacketReader& r);

Frame Info(const GuildState& guild);
GuildState ReadInfo(PacketReader& r);

Frame Line(std::int64_t speakerCharacterId, std::string_view speaker, std::string_view text);
GuildLinePayload ReadLine(PacketReader& r);

}  // namespace GuildMessages

}  // namespace Tessaril::Shared
