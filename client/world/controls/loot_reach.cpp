/*
 * Decides how far the player can loot, which request a corpse leads to, and which corpses with
 * loot are near.
 */
#include "client/world/controls/loot_reach.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "client/kit/game_settings.h"

namespace Tessaril::Client::Loot {

int LootReach() {
    const int radius = GameSettings::AreaLootRadius();
    // With area loot off, a radius of 0, the full reach of 3 applies. A radius of 2 stays 2, and 5
    // is cut to 3.
    return radius <= 0 ? LootRange : std::min(radius, LootRange);
}

bool CanReach(const WorldState& state, const CorpseView& corpse) {
    return state.InRangeOf(corpse.Tile, LootReach());
}

void Request(const WorldState& state, const CorpseView& corpse) {
    if (GameSettings::AreaLootRadius() <= 0) {
        state.Send(LootMessages::OpenCorpse(corpse.Id));
    } else {
        // The radius is above 0 here, so the reach is 1 to 3 and fits the byte.
        state.Send(LootMessages::LootArea(static_cast<std::uint8_t>(LootReach())));
    }
}

CorpseView* NearestCorpseWithLoot(const WorldState& state) {
    return BestOf(state.Corpses, [&state](const CorpseView& corpse) -> std::optional<int> {
        if (!corpse.HasLoot || corpse.Tile.Z != state.SelfTile.Z) return std::nullopt;
        return state.SelfTile.DistanceTo(corpse.Tile);
    });
}

int CorpsesWithLootNear(const WorldState& state, int radius) {
    return static_cast<int>(std::ranges::count_if(state.Corpses, [&](const CorpseView* corpse) {
        return corpse->HasLoot && state.IsNear(corpse->Tile, radius);
    }));
}

}  // namespace Tessaril::Client::Loot
