/*
 * Adds entities to the shared state and answers questions about tiles and sound. Spawning the
 * player also sets `Self` and `SelfTile`, on which the range, occupancy and sound methods rely.
 */
#include "client/world/world_state.h"

#include <algorithm>

#include "client/kit/sound.h"

namespace Tessaril::Client {

EntityView& WorldState::Spawn(const EntitySnapshot& snapshot, bool isSelf) {
    EntityView& view = EntityView::Create(snapshot, isSelf, Root);
    Entities.Add(view);
    if (isSelf) {
        Self = &view;
        SelfTile = snapshot.Position;
    }
    return view;
}

bool WorldState::IsOccupied(Position tile) const {
    return std::ranges::any_of(Entities,
                               [&](const EntityView* entity) { return entity->Tile == tile && entity != Self; });
}

bool WorldState::InRangeOf(Position tile, int range) const {
    // The floor and distance are tested first, so the line of sight is only traced for near tiles
    // on the player's floor.
    return IsNear(tile, range) && Grid.HasLineOfSight(SelfTile, tile);
}

void WorldState::PlaySound(std::string_view cue, const EntityView& where, float volume) const {
    if (cue.empty()) return;
    if (IsSelf(where)) {
        Sound::Play(cue, volume);
    } else {
        Sound::PlayAt(cue, where.Tile, volume);
    }
}

}  // namespace Tessaril::Client
