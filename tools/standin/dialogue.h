#pragma once

#include "tools/standin/realm.h"

namespace Tessaril::StandIn::Dialogue {

/// An NPC in view that has words for newcomers speaks them.
void Greet(const Realm& realm, Player& player);

void OnTalk(Realm& realm, Player& player, PacketReader& r);
void OnChoose(Realm& realm, Player& player, PacketReader& r);

}  // namespace Tessaril::StandIn::Dialogue
