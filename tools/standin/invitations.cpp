/*
 * Open invitations are kept with the invited player as pairs of message opcode and sender id,
 * which Extend adds and Answer erases.
 */
#include "tools/standin/invitations.h"

namespace Tessaril::StandIn::Invitations {

Player& Other(Realm& realm, const Player& player, EntityId id) {
    Player* other = realm.FindOnline(id);
    Require(other != nullptr && other != &player, "social.player_not_found");
    return *other;
}

void Extend(const Realm& realm, const Player& from, Player& to, const Frame& invitation) {
    // The sender isn't told about the block.
    if (to.Blocked.contains(from.Id)) return;
    to.Visit.Invitations.emplace(PacketReader(invitation.Body()).Opcode(), from.Id);
    realm.Send(to, invitation);
}

Player* Answer(Realm& realm, Player& player, Opcode kind, InvitationAnswer answer) {
    // Erased before anything else, so declining uses it up too, as does accepting when the sender
    // is offline.
    const bool invited = player.Visit.Invitations.erase({kind, answer.FromId}) > 0;
    return invited && answer.Accept ? &Other(realm, player, answer.FromId) : nullptr;
}

}  // namespace Tessaril::StandIn::Invitations
