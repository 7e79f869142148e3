#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "client/world/map/map_data.h"
#include "shared/protocol/npc_messages.h"

namespace Tessaril::Client {

class FogOfWar;
class WorldView;

/// The icon over an NPC that a quest leads to now; null when none does.
const Texture* QuestIcon(std::span<const QuestView> quests, std::string_view npcId);

/// A rectangle of the map's tiles at some scale, on the player's floor. All but `DrawArea` draw from the origin, so
/// they belong in a group on the same rectangle.
struct MapCanvas {
    const WorldView& World;
    RectInt View;
    float UnitsPerTile;
    FogOfWar* Fog;

    void DrawArea(Rect rect) const;
    void DrawExits() const;
    /// On the `big` map forts show their names.
    void DrawMarkers(const std::vector<QuestView>* quests, float size, bool big) const;
    void DrawPin(std::optional<Vec2Int> pin, float markerSize) const;
    void DrawEntities(float dot) const;

    /// Where a point given in tiles lies.
    Vec2 PointOf(Vec2 tiles) const { return (tiles - Vec2(View.X, View.Y)) * UnitsPerTile; }
    Vec2 TileCenter(int x, int y) const { return PointOf({x + 0.5f, y + 0.5f}); }
    bool Explored(int x, int y) const;
};

}  // namespace Tessaril::Client
