#pragma once

#include <string_view>

#include "client/world/entities/corpse_view.h"
#include "client/world/entities/entity_view.h"
#include "client/world/entities/view_table.h"
#include "shared/protocol/frame.h"
#include "shared/world/map_grid.h"

namespace Tessaril::Client {

/// Who stands where: what the parts of the world view share.
struct WorldState {
    const MapGrid& Grid;
    SendFunction Send{};
    /// The scene object under which the views hang.
    SceneObject& Root;

    ViewTable<EntityView> Entities{};  ///< The player included.
    ViewTable<CorpseView> Corpses{};
    EntityView* Self = nullptr;
    /// Where the player stands once the server has accepted every step sent.
    Position SelfTile{};

    EntityView& Spawn(const EntitySnapshot& snapshot, bool isSelf);

    bool IsSelf(const EntityView& entity) const { return &entity == Self; }

    /// Whether anyone but the player stands there, alive or not.
    bool IsOccupied(Position tile) const;

    /// Whether the tile is on the player's floor and within `range`.
    bool IsNear(Position tile, int range) const { return tile.Z == SelfTile.Z && SelfTile.DistanceTo(tile) <= range; }
    /// Near, and in sight too.
    bool InRangeOf(Position tile, int range) const;

    /// Plays a cue as coming from that entity; nothing for an empty cue.
    void PlaySound(std::string_view cue, const EntityView& where, float volume = 1) const;
};

}  // namespace Tessaril::Client
