#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "shared/definitions/monster_definition.h"
#include "shared/protocol/event_messages.h"
#include "shared/protocol/lumo_messages.h"
#include "shared/protocol/npc_messages.h"
#include "shared/protocol/plan_messages.h"
#include "shared/world/position.h"
#include "tools/standin/fwd.h"

/// Content that a real server has and the client does not ship: just enough to reach every window.
namespace Tessaril::StandIn::Samples {

/// By the name that maps use, which is its sprite; null when unknown.
const MonsterDefinition* Monster(std::string_view kind);

/// Each as it is when just accepted.
const std::vector<QuestView>& Quests();

/// A festival that began today and lasts a week.
EventView Festival();

std::vector<LumoOfferView> Offers();
GiftView WelcomeGift();

/// The end of a travel route, on the starting map.
std::optional<Position> Destination(std::string_view place);

}  // namespace Tessaril::StandIn::Samples
