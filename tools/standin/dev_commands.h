#pragma once

#include "tools/standin/realm.h"

/// "goto MAP [X Y Z]", "level N", "premium PLAN|off", "fight [pvp]". Anything else is ignored.
namespace Tessaril::StandIn::DevCommands {

void OnCommand(Realm& realm, Player& player, PacketReader& r);

}  // namespace Tessaril::StandIn::DevCommands
