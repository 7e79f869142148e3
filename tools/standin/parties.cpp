/*
 * Forms and dissolves parties through invitations. The members share one `Party` object, which
 * each of them points to, and the first in its list leads. A party comes into being when the first
 * guest accepts, and ends when a single member would be left.
 */
#include "tools/standin/parties.h"

#include "shared/protocol/party_messages.h"
#include "tools/standin/invitations.h"

namespace Tessaril::StandIn::Parties {
namespace {

bool Leads(const Player& player) {
    return player.Party && player.Party->Members.front() == player.Id;
}

// A guest must be in no party, while a host without one has room.
void RequireRoom(const Player& host, const Player& guest) {
    const bool full = host.Party && std::ssize(host.Party->Members) >= PartyRules::MaxMembers;
    Require(!guest.Party && !full, "social.cannot_join");
}

}  // namespace

void Leave(Realm& realm, Player& player) {
    // Moved out first, so the player is out of the party while this pointer keeps it alive.
    // Erasing keeps the order, so when the leader goes, the next oldest member leads.
    const std::shared_ptr<Party> party = std::move(player.Party);
    if (!party) return;
    std::erase(party->Members, player.Id);
    if (party->Members.size() == 1) realm.Players.at(party->Members.front()).Party.reset();
}

void OnInvite(Realm& realm, Player& player, PacketReader& r) {
    Player& guest = Invitations::Other(realm, player, PartyMessages::ReadInvite(r));
    RequireRoom(player, guest);
    Invitations::Extend(realm, player, guest, PartyMessages::Invited(player.Id, player.Name, player.Level));
}

void OnRespond(Realm& realm, Player& player, PacketReader& r) {
    Player* host = Invitations::Answer(realm, player, Opcode::PartyInvited, PartyMessages::ReadRespond(r));
    if (host == nullptr) return;
    // Checked again, because either side may have joined a party since the invitation.
    RequireRoom(*host, player);
    // The host goes in first and so becomes the leader.
    if (!host->Party) host->Party = std::make_shared<Party>(Party{{host->Id}});
    host->Party->Members.push_back(player.Id);
    player.Party = host->Party;
}

void OnLeave(Realm& realm, Player& player, PacketReader& /*r*/) {
    Leave(realm, player);
}

void OnKick(Realm& realm, Player& player, PacketReader& r) {
    Player& member = Invitations::Other(realm, player, PartyMessages::ReadKick(r));
    if (Leads(player) && member.Party == player.Party) Leave(realm, member);
}

void OnSetMode(Realm& /*realm*/, Player& player, PacketReader& r) {
    const PartyXpMode mode = PartyMessages::ReadSetMode(r);
    if (Leads(player)) player.Party->Mode = mode;
}

}  // namespace Tessaril::StandIn::Parties
