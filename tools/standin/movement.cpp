#include "tools/standin/movement.h"

#include <algorithm>

#include "base/string_map.h"
#include "base/text_fill.h"
#include "shared/world/movement_rules.h"
#include "tools/standin/figures.h"
#include "tools/standin/views.h"

namespace Tessaril::StandIn::Movement {
namespace {

/// A passage ends beside the way back, into which a player who is still holding the key would walk.
constexpr int PassageRestMs = 1500;

Position FreeTileNear(const Realm& realm, const GameMap& map, Position wanted) {
    if (!realm.IsOccupied(map, wanted)) return wanted;
    for (const Direction direction : AllDirections) {
        const Position beside = wanted.Step(direction);
        if (map.Grid.CanStep(wanted, direction) && !realm.IsOccupied(map, beside)) return beside;
    }
    return wanted;
}

}  // namespace

void Teleport(Realm& realm, Player& player, const GameMap& map, Position to) {
    player.Map = nullptr;  // So that it does not stand in its own way.
    player.At = FreeTileNear(realm, map, to);
    player.Map = &map;
    player.Visit.Target = 0;
    player.Visit.Cast.reset();
    player.Visit.PassagesOpenAt = realm.Now + PassageRestMs;
    Views::EnterWorld(realm, player);
}

void OnStep(Realm& realm, Player& player, PacketReader& r) {
    const auto [direction, sequence] = WorldMessages::ReadMove(r);
    const Position to = player.At.Step(direction);
    const int durationMs = MovementRules::StepDurationMs(Figures::TilesPerSecond(realm, player), IsDiagonal(direction));
    Visit& visit = player.Visit;

    // Steps may arrive in a bunch, but not more of them than a client may have under way.
    const bool accepted = player.Hp > 0 &&
                          realm.InTime(visit.StepsEndAt - MovementRules::MaxQueuedSteps * durationMs) &&
                          player.Map->Grid.CanStep(player.At, direction) && !realm.IsOccupied(*player.Map, to);
    realm.Send(player, WorldMessages::MoveResult(sequence, accepted, accepted ? to : player.At));
    if (!accepted) return;

    for (const Player& viewer : realm.OnlinePlayers()) {
        if (&viewer == &player || !Sees(viewer, player)) continue;
        realm.Send(viewer, WorldMessages::EntityMove(player.Id, to, direction, durationMs));
    }
    player.At = to;
    player.Facing = direction;
    visit.StepsEndAt = std::max(visit.StepsEndAt, realm.Now) + durationMs;
    if (realm.Options.Trace) realm.Print(Text::Concat(player.Name, " steps to ", to.ToString()));

    const Passage* passage = Lookup(player.Map->Passages, to);
    if (passage != nullptr && realm.InTime(visit.PassagesOpenAt)) {
        Teleport(realm, player, realm.Map(passage->MapId), passage->To);
    }
}

}  // namespace Tessaril::StandIn::Movement
