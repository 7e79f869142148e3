#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/protocol/frame.h"
#include "shared/protocol/invitation.h"
#include "shared/protocol/packet_reader.h"
#include "shared/rules/party_rules.h"

namespace Tessaril::Shared {

struct PartyMember {
    std::int64_t Id = 0;
    std::string Name{};
    int Level = 0;
    std::string ClassId{};
    std::uint8_t HealthPercent = 0;
    std::uint8_t ManaPercent = 0;
    bool Nearby = false;

    bool operator==(const PartyMember&) const = default;
};

struct PartyState {
    std::int64_t LeaderId = 0;
    PartyXpMode Mode = PartyXpMode::ByDamage;
    bool SharedActive = true;  ///< In the shared mode, whether the shared split applies right now.
    std::vector<PartyMember> Members{};

    bool operator==(const PartyState&) const = default;
};

/// Every id of this family is an entity id. A mode that has no name reads as `ByDamage`.
namespace PartyMessages {

// Client to server.

Frame Invite(std::int64_t playerId);
std::int64_t ReadInvite(PacketReader& r);

Frame Respond(std::int64_t leaderId, bool accept);
InvitationAnswer ReadRespond(PacketReader& r);

Frame Leave();

Frame Kick(std::int64_t memberId);
std::int64_t ReadKick(PacketReader& r);

Frame SetMode(PartyXpMode mode);
PartyXpMode ReadSetMode(PacketReader& r);

// Server to client.

Frame Invited(std::int64_t fromId, std::string_view fromName, int fromLevel);
Invitation ReadInvited(PacketReader& r);

Frame Update(const PartyState& party);
PartyState ReadUpdate(PacketReader& r);

Frame Closed();

}  // namespace PartyMessages

}  // namespace Tessaril::Shared
