#pragma once

#include "tools/standin/realm.h"

namespace Tessaril::StandIn::Spells {

/// Releases the spell that the player asked for, once its target is within range. May raise a `Refusal`.
void CastPending(Realm& realm, Player& player);
void SendBuffs(const Realm& realm, const Player& player);

void OnCast(Realm& realm, Player& player, PacketReader& r);

}  // namespace Tessaril::StandIn::Spells
