/*
 * Finds what lies under a tap by projecting the screen point into the world and scoring entities,
 * corpses or exit tiles against it. The lookups share WorldPoint, and an empty result from it ends
 * each of them with nothing found. For entities and corpses BestOf takes the lowest score, and an
 * empty score rules a candidate out.
 */
#include "client/world/controls/picking.h"

#include <algorithm>

#include "client/world/map/map_view.h"
#include "platform/scene/camera.h"

namespace Tessaril::Client::Picking {
namespace {

constexpr float CorpseTouchRadius = 0.75f;
constexpr float LootPreference = 0.5f;
constexpr int FarthestExit = 20;

std::optional<Vec3> WorldPoint(Vec2 screenPos) {
    const Camera* camera = Camera::Main();
    return camera ? std::optional(camera->ScreenToWorld(screenPos)) : std::nullopt;
}

// Lifts the touch centre above the entity's position: a label height of 1.6 raises it by 0.5, one
// of 0.6 or less not at all.
Vec2 MiddleOf(const EntityView& entity) {
    return entity.WorldPosition().XY() + Vec2{0, std::max(0.0f, entity.LabelHeight - 0.6f) * 0.5f};
}

bool IsOnOrBeside(RectInt rect, Position tile) {
    // Right and Bottom lie one past the last tile, so <= already takes in the neighbour on that
    // side. The near side needs the 1 subtracted, saturating so that a rect at the lowest int
    // doesn't wrap round.
    return tile.X >= SaturatingSubtract(rect.X, 1) && tile.X <= rect.Right() &&
           tile.Y >= SaturatingSubtract(rect.Y, 1) && tile.Y <= rect.Bottom();
}

}  // namespace

EntityView* EntityAtScreen(const WorldState& state, Vec2 screenPos) {
    const auto point = WorldPoint(screenPos);
    if (!point) return nullptr;
    return BestOf(state.Entities, [&](const EntityView& entity) -> std::optional<float> {
        const float distance = Distance(point->XY(), MiddleOf(entity));
        if (state.IsSelf(entity) || distance > entity.TouchRadius()) return std::nullopt;
        // Relative to its own radius, so that large and small entities compete fairly: 0.5 off
        // with a radius of 1 scores 0.5 and beats 0.4 off with a radius of 0.5, which scores 0.8.
        return distance / entity.TouchRadius();
    });
}

CorpseView* CorpseAtScreen(const WorldState& state, Vec2 screenPos) {
    const auto point = WorldPoint(screenPos);
    if (!point) return nullptr;
    return BestOf(state.Corpses, [&](const CorpseView& corpse) -> std::optional<float> {
        const float distance = Distance(point->XY(), corpse.WorldPosition().XY());
        if (distance > CorpseTouchRadius) return std::nullopt;
        // Loot at 0.6 scores 0.1 and beats an empty corpse at 0.2. A score may be negative.
        return corpse.HasLoot ? distance - LootPreference : distance;
    });
}

std::optional<Position> ExitAtScreen(std::span<const MapExit> exits, Position player, Vec2 screenPos) {
    const auto point = WorldPoint(screenPos);
    if (!point) return std::nullopt;
    const Position tapped = MapView::WorldToTile(*point, player.Z);

    std::optional<Position> nearest;
    for (const MapExit& exit : exits) {
        if (exit.Floor != player.Z || !IsOnOrBeside(exit.Rect, tapped)) continue;
        // Clamped to 20 tiles on each side of the player, so that a huge exit costs at most 41 by
        // 41 tiles. An exit wholly beyond that adds none.
        const int right = std::min(exit.Rect.Right(), player.X + FarthestExit + 1);
        const int bottom = std::min(exit.Rect.Bottom(), player.Y + FarthestExit + 1);
        for (int y = std::max(exit.Rect.Y, player.Y - FarthestExit); y < bottom; ++y) {
            for (int x = std::max(exit.Rect.X, player.X - FarthestExit); x < right; ++x) {
                const Position tile{x, y, player.Z};
                if (!nearest || player.DistanceTo(tile) < player.DistanceTo(*nearest)) nearest = tile;
            }
        }
    }
    return nearest;
}

}  // namespace Tessaril::Client::Picking
