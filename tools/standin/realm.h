#pragma once

#include <ranges>
#include <stdexcept>

#include "base/random.h"
#include "shared/protocol/event_messages.h"
#include "shared/protocol/packet_reader.h"
#include "tools/standin/creatures.h"
#include "tools/standin/options.h"

namespace Tessaril::StandIn {

/// Ends the handling of a message; the player is shown the text whose key it carries.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* textKey) {
    if (!condition) throw Refusal(textKey);
}

/// The whole state of the game. The rules are free functions over it, a namespace for each subject; they only change
/// it and announce what happens, and `Views::Sync` then tells each client how things stand.
struct Realm {
    explicit Realm(StandIn::Options options);

    const StandIn::Options Options;
    const StandIn::Tables Tables;
    const std::vector<GameMap> Maps;
    // Copies: a client in the same process replaces the shared tables from its own thread.
    const std::vector<PlanBenefits> Plans;
    const std::vector<CatalogEntry> Cosmetics;
    const std::vector<EventView> Events;

    Moment Now = 0;
    bool Silent = false;
    int LogoutRefusalSeconds = 0;
    Random Dice{1};
    EntityId NextId = 1001;
    std::map<EntityId, Player> Players;  ///< Every character, in the game or not.
    std::map<EntityId, Monster> Monsters;
    std::map<EntityId, Npc> Npcs;
    std::map<EntityId, Corpse> Corpses;

    auto OnlinePlayers() { return Players | std::views::values | std::views::filter(&Player::Online); }

    // Null when there is none.
    Player* FindOnline(EntityId id);
    Player* FindByName(std::string_view name);
    Monster* FindLiving(EntityId id);

    // These raise `ArgumentError` for an unknown id.
    const ItemDefinition& Item(std::string_view id) const;
    const GameMap& Map(std::string_view id) const;

    /// The map with the temple.
    const GameMap& HomeMap() const { return Maps.front(); }
    const PlanBenefits& PlanOf(const Player& player) const;
    bool IsOccupied(const GameMap& map, Position tile) const;
    /// Whether something that is not due before `readyAt` may happen now.
    bool InTime(Moment readyAt) const { return !Options.CheckPace || readyAt <= Now; }
    /// Both ends are included.
    int Roll(int low, int high) { return Dice.Next(low, high + 1); }

    void Send(const Player& player, const Frame& frame) const;
    /// To every player who sees `source`, itself included.
    void Announce(const Entity& source, const Frame& frame);
    void Print(std::string_view line) const;
};

bool Sees(const Entity& viewer, const Entity& other);
/// Within `range`, with a line of sight.
bool Reaches(const Entity& from, const Entity& to, int range);

}  // namespace Tessaril::StandIn
