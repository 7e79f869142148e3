#pragma once

#include "tools/standin/realm.h"

/// A character's health, mana and level.
namespace Tessaril::StandIn::Vitals {

void Heal(Realm& realm, Player& player, int amount);
void Restore(Realm& realm, Player& player);
/// When due. Slower in a fight, and faster after a meal.
void Regenerate(const Realm& realm, Player& player);

/// Raised by the player's plan and by the running events.
void GainExperience(Realm& realm, Player& player, std::int64_t amount);
/// Puts the character at the start of that level, fully restored.
void SetLevel(const Realm& realm, Player& player, int level);

}  // namespace Tessaril::StandIn::Vitals
