#pragma once

#include "tools/standin/realm.h"

/// The life of a character, from its creation to its deletion, and the passing of time.
namespace Tessaril::StandIn::Game {

inline constexpr int TickMs = 50;

Player& Create(Realm& realm, std::string_view name, std::string_view email, const ClassDefinition& cls, bool female);
void Delete(Realm& realm, Player& player);

void Enter(Realm& realm, Player& player, IConnection& connection);
/// Leaves the connection as it is.
void Leave(Realm& realm, Player& player);

/// Acts on a message of a player in the game. False when no client may send that message.
bool Handle(Realm& realm, Player& player, PacketReader& r);

/// Moves the game clock, tick by tick.
void Advance(Realm& realm, std::int64_t ms);

}  // namespace Tessaril::StandIn::Game
