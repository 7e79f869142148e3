#pragma once

#include "tools/standin/realm.h"

namespace Tessaril::StandIn::Dialogue {

/// Once for each newcomer, when greetings are on: an NPC in view that has words for newcomers speaks them. A newcomer
/// who may choose a subclass is greeted after choosing, so that the greeting does not lie under the choice.
void GreetNewcomer(const Realm& realm, Player& player);

void OnTalk(Realm& realm, Player& player, PacketReader& r);
void OnChoose(Realm& realm, Player& player, PacketReader& r);

}  // namespace Tessaril::StandIn::Dialogue
