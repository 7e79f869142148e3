/*
 * Brings the maps' monsters to life. `Populate` fills the spawn areas, and each `Tick` lets the
 * living choose a prey, step or bite, and replaces the dead when their time has come. The monsters
 * sit in the realm's table, and their pace comes from comparing `realm.Now` with the moments
 * stored in each of them.
 */
#include "tools/standin/monsters.h"

#include "base/errors.h"
#include "base/text_fill.h"
#include "shared/formulas/combat_rules.h"
#include "shared/world/movement_rules.h"
#include "tools/standin/combat.h"
#include "tools/standin/samples.h"

namespace Tessaril::StandIn::Monsters {
namespace {

// Bounds the re-rolls, so that a crowded area cannot keep the placing loop going for ever.
constexpr int PlacingTries = 100;
constexpr int ShortestPauseMs = 1500;
constexpr int LongestPauseMs = 5000;

Position RandomTile(Realm& realm, const SpawnArea& area) {
    return {realm.Roll(area.First.X, area.Last.X), realm.Roll(area.First.Y, area.Last.Y), area.First.Z};
}

void Spawn(Realm& realm, const GameMap& map, const SpawnArea& home) {
    Position at = RandomTile(realm, home);
    for (int i = 0; i < PlacingTries && (map.Grid.IsBlocked(at) || realm.IsOccupied(map, at)); ++i) {
        at = RandomTile(realm, home);
    }
    // `Place` leaves the home empty; setting it is what makes a monster wander and return after
    // death. The pointer stays good because the realm's maps are constant.
    Place(realm, home.Monster, map, at).Home = &home;
}

/// Takes the free step that ends nearest to the goal, if any comes nearer at all.
void StepTowards(Realm& realm, Monster& monster, Position goal) {
    // Squares are enough for comparing. With the goal 3 and 4 tiles off, 25 remains; a diagonal
    // step leaves 13, against 18 or 20 for a straight one.
    const auto remaining = [goal](Position p) {
        return (p.X - goal.X) * (p.X - goal.X) + (p.Y - goal.Y) * (p.Y - goal.Y);
    };
    const GameMap& map = *monster.Map;
    Position best = monster.At;
    for (const Direction direction : AllDirections) {
        const Position next = monster.At.Step(direction);
        if (remaining(next) < remaining(best) && map.Grid.CanStep(monster.At, direction) && !map.Grid.IsSafe(next) &&
            !map.Passages.contains(next) && !realm.IsOccupied(map, next)) {
            best = next;
            monster.Facing = direction;
        }
    }
    if (best == monster.At) return;

    const double speed = CombatRules::MonsterBaseTilesPerSecond * monster.Kind->Speed;
    const int durationMs = MovementRules::StepDurationMs(speed, IsDiagonal(monster.Facing));
    // Announced before the tile changes, so it goes to the players who see the monster where it
    // starts.
    realm.Announce(monster, WorldMessages::EntityMove(monster.Id, best, monster.Facing, durationMs));
    monster.At = best;
    monster.NextStepAt = realm.Now + durationMs;
}

bool IsExposed(const Player& player) {
    return player.Hp > 0 && !player.Map->Grid.IsSafe(player.At);
}

// An earlier prey is kept while it is exposed and within range, even without a line of sight. Only
// aggressive kinds look for a new one, and they take the first in id order, not the nearest.
Player* ChoosePrey(Realm& realm, const Monster& monster) {
    Player* prey = realm.FindOnline(monster.Prey);
    if (prey != nullptr && IsExposed(*prey) && prey->Map == monster.Map &&
        prey->At.DistanceTo(monster.At) <= CombatRules::MonsterLoseInterestRange) {
        return prey;
    }
    if (monster.Kind->Behavior != MonsterBehavior::Aggressive) return nullptr;
    for (Player& player : realm.OnlinePlayers()) {
        if (IsExposed(player) && Reaches(monster, player, CombatRules::MonsterAggroRange)) return &player;
    }
    return nullptr;
}

void Act(Realm& realm, Monster& monster) {
    Player* prey = ChoosePrey(realm, monster);
    monster.Prey = prey != nullptr ? prey->Id : 0;
    // A step under way holds back bites too, though the prey has already been chosen anew.
    if (realm.Now < monster.NextStepAt) return;

    const MonsterAttack& attack = monster.Kind->Attacks.front();
    if (prey == nullptr) {
        if (monster.Home == nullptr) return;
        StepTowards(realm, monster, RandomTile(realm, *monster.Home));
        // Replaces the time set by the step with a pause of 1.5 to 5 seconds, which also applies
        // when no step was possible.
        monster.NextStepAt = realm.Now + realm.Roll(ShortestPauseMs, LongestPauseMs);
    } else if (!Reaches(monster, *prey, attack.Range)) {
        StepTowards(realm, monster, prey->At);
    } else if (realm.Now >= monster.NextAttackAt) {
        monster.NextAttackAt = realm.Now + attack.IntervalMs;
        Combat::Bite(realm, monster, *prey);
    }
}

}  // namespace

Monster& Place(Realm& realm, std::string_view kind, const GameMap& map, Position at) {
    const MonsterDefinition* definition = Samples::Monster(kind);
    if (definition == nullptr) throw ArgumentError(Text::Concat("There is no monster \"", kind, "\"."));
    const EntityId id = realm.NextId++;
    return realm.Monsters[id] = {{id, &map, at}, definition, nullptr, definition->Hp};
}

void Populate(Realm& realm) {
    for (const GameMap& map : realm.Maps) {
        for (const SpawnArea& area : map.Spawns) {
            for (int i = 0; i < area.Count; ++i) Spawn(realm, map, area);
        }
    }
}

void Tick(Realm& realm) {
    for (auto entry = realm.Monsters.begin(); entry != realm.Monsters.end();) {
        Monster& monster = entry->second;
        if (monster.Hp > 0) Act(realm, monster);
        if (monster.Hp > 0 || realm.Now < monster.ReturnsAt) {
            ++entry;
            continue;
        }
        // Under a new id, so that nobody's old target comes back to life.
        if (monster.Home != nullptr) Spawn(realm, *monster.Map, *monster.Home);
        // Erased only after the spawn, which reads the old entry. Inserting into a `std::map`
        // leaves `entry` valid, and since new ids are higher, this same loop still reaches the
        // newcomer.
        entry = realm.Monsters.erase(entry);
    }
}

}  // namespace Tessaril::StandIn::Monsters
