#pragma once

#include "shared/protocol/invitation.h"
#include "tools/standin/realm.h"

/// What party invitations, friend requests and guild invitations have in common.
namespace Tessaril::StandIn::Invitations {

/// Another player who is in the game; else a `Refusal`.
Player& Other(Realm& realm, const Player& player, EntityId id);
/// Delivers the invitation, unless its sender is blocked.
void Extend(const Realm& realm, const Player& from, Player& to, const Frame& invitation);
/// Uses up the invitation that came as a message of that kind. Gives its sender when it was accepted, else null.
Player* Answer(Realm& realm, Player& player, Opcode kind, InvitationAnswer answer);

}  // namespace Tessaril::StandIn::Invitations
