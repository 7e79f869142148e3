#pragma once

#include "tools/standin/realm.h"

namespace Tessaril::StandIn::Quests {

bool IsAvailable(const Player& player, std::string_view id);
bool IsReady(const Player& player, std::string_view id);

// These two do nothing unless the quest is available, or ready.
void Start(const Realm& realm, Player& player, std::string_view id);
void Complete(Realm& realm, Player& player, std::string_view id);

void CountKill(Player& player, const MonsterDefinition& monster);

}  // namespace Tessaril::StandIn::Quests
