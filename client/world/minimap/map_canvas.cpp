/*
 * Draws a rectangle of map tiles and what lies on it: the picture under its fog, then exits,
 * markers, the pin and the entities. A caller fills in the canvas, paints the area, and calls the
 * other parts inside a group, where `PointOf` turns tiles into units from the group's corner. For
 * exits and markers, the floor, the view and the fog decide what is left out. `QuestIcon` ranks
 * the quests of one NPC, and its answer goes before the shop icon.
 */
#include "client/world/minimap/map_canvas.h"

#include <algorithm>

#include "client/content/l10n.h"
#include "client/content/npc_catalog.h"
#include "client/kit/ui_skin.h"
#include "client/world/map/map_view.h"
#include "client/world/minimap/fog_of_war.h"
#include "client/world/minimap/minimap_art.h"
#include "client/world/world_view.h"

namespace Tessaril::Client {
namespace {

/// The last step of a quest in any order is its conclusion, so it waits for the others.
bool AsksToTalk(const QuestView& quest, std::string_view npcId) {
    // Marks the first step not yet done, which is open whatever the order. With any order the
    // others are open too, except the last: of an unfinished hunt, a talk with A and a talk with
    // B, A is asked for at once, and B when it alone is left.
    bool isFirst = true;
    for (const QuestStepView& step : quest.Steps) {
        if (step.Done()) continue;
        // The last step is told by its address, so the loop has to take the steps by reference.
        const bool isOpen = isFirst || (quest.AnyOrder && &step != &quest.Steps.back());
        if (isOpen && step.Type == QuestStepType::Talk && step.Target == npcId) return true;
        isFirst = false;
    }
    return false;
}

struct MarkerIcon {
    const Texture* Picture = nullptr;
    float Scale = 1;
};

// An icon without a picture means that the marker is not drawn. The label of an NPC marker is the
// NPC's id, looked up among the quests first and the shops second; `quests` may be null.
MarkerIcon IconOf(const MapMarker& marker, const std::vector<QuestView>* quests) {
    switch (marker.Kind) {
        case MapMarkerKind::Fort: return {&UiSkin::IconFort(), 1.35f};
        case MapMarkerKind::Temple: return {&UiSkin::IconTemple(), 1.15f};
        case MapMarkerKind::Respawn: return {&UiSkin::IconRespawn(), 0.8f};
        case MapMarkerKind::Npc:
            if (const Texture* icon = quests ? QuestIcon(*quests, marker.Label) : nullptr) return {icon, 1.15f};
            if (NpcCatalog::HasShop(marker.Label)) return {&UiSkin::IconShop(), 0.9f};
            break;
        case MapMarkerKind::Landmark: break;
    }
    return {};
}

Color DotColor(EntityKind kind) {
    if (kind == EntityKind::Monster) return {0.95f, 0.25f, 0.2f};
    return kind == EntityKind::Npc ? Color(1, 0.85f, 0.3f) : Color(0.35f, 0.65f, 1);
}

}  // namespace

const Texture* QuestIcon(std::span<const QuestView> quests, std::string_view npcId) {
    const Texture* icon = nullptr;
    for (const QuestView& quest : quests) {
        if (quest.Completed) continue;
        if (quest.Ready) {
            // A quest without a turn-in NPC goes back to its giver. Returning at once lets a ready
            // quest win over a talk found earlier.
            if ((quest.TurnIn.empty() ? quest.Giver : quest.TurnIn) == npcId) return &UiSkin::IconQuestReady();
        } else if (AsksToTalk(quest, npcId)) {
            // Only remembered, since a later quest in the list may be ready for the same NPC.
            icon = &UiSkin::IconQuestTalk();
        }
    }
    return icon;
}

bool MapCanvas::Explored(int x, int y) const {
    return Fog == nullptr || Fog->IsExplored(x, y);
}

void MapCanvas::DrawArea(Rect rect) const {
    // Stays visible where the view reaches past the map's edge.
    Gui::Fill(rect, {0.06f, 0.07f, 0.1f, 0.92f});

    const MapData& map = World.Map().Data();
    if (!View.Overlaps(map.Bounds)) return;
    const RectInt tiles = View.Intersection(map.Bounds);
    const Rect part =
        (Rect(tiles.X - View.X, tiles.Y - View.Y, tiles.Width, tiles.Height) * UnitsPerTile).Moved(rect.X, rect.Y);
    const Vec2 size(map.Bounds.Width, map.Bounds.Height);
    // Tiles count down from the top and the texture's v counts up from the bottom, hence the flip.
    // On a map of 100 by 80 at the origin, tiles from (20, 10), 40 by 40, give u = 0.2 and v = (80
    // - 50) / 80 = 0.375, with a size of 0.4 by 0.5.
    const Rect uv((tiles.X - map.Bounds.X) / size.X, (map.Bounds.Bottom() - tiles.Bottom()) / size.Y,
                  tiles.Width / size.X, tiles.Height / size.Y);
    Gui::DrawTexturePart(part, map.Minimap, uv);
    if (Fog) Gui::DrawTexturePart(part, Fog->Texture(), Fog->Uv(tiles.X, tiles.Y, tiles.Right(), tiles.Bottom()));
}

void MapCanvas::DrawExits() const {
    for (const MapExit& exit : World.Map().Exits()) {
        const RectInt tiles = exit.Rect;
        // The top left tile alone stands for the whole exit in the fog test, while any overlap
        // with the view is enough.
        if (exit.Floor != World.Self().Tile.Z || !tiles.Overlaps(View) || !Explored(tiles.X, tiles.Y)) continue;
        const Vec2 center = PointOf(Rect(tiles.X, tiles.Y, tiles.Width, tiles.Height).Center());
        MinimapArt::Diamond(center, std::max(9.0f, UnitsPerTile * 2.2f), {1, 0.82f, 0.3f}, true);
    }
}

void MapCanvas::DrawMarkers(const std::vector<QuestView>* quests, float size, bool big) const {
    for (const MapMarker& marker : World.Map().Data().Markers) {
        const auto [x, y] = marker.Tile;
        if (marker.Floor != World.Self().Tile.Z || !View.Contains(x, y) || !Explored(x, y)) continue;
        const auto [picture, scale] = IconOf(marker, quests);
        if (!picture) continue;

        const Rect icon = Rect::Around(TileCenter(x, y), size * scale, size * scale);
        Gui::DrawTexture(icon, *picture);
        if (big && marker.Kind == MapMarkerKind::Fort && !marker.Label.empty()) {
            const Gui::Style style = UiSkin::Label(14, Colors::White, Gui::Anchor::UpperCenter, true);
            Gui::OutlinedLabel({icon.Center().X - 90, icon.Bottom(), 180, 22}, L10n::T(marker.Label), style,
                               {1, 0.92f, 0.7f});
        }
    }
}

void MapCanvas::DrawPin(std::optional<Vec2Int> pin, float markerSize) const {
    // The pin belongs to the ground floor, so it is hidden while the player is on another. Fog
    // does not hide it.
    if (!pin || World.Self().Tile.Z != 0 || !View.Contains(pin->X, pin->Y)) return;
    const float side = markerSize * 1.4f;
    Gui::DrawTexture(Rect::Around(TileCenter(pin->X, pin->Y), side, side), UiSkin::IconTarget());
}

void MapCanvas::DrawEntities(float dot) const {
    const EntityView& self = World.Self();
    for (const EntityView* entity : World.Entities()) {
        if (entity == &self || entity->Tile.Z != self.Tile.Z) continue;
        MinimapArt::Dot(TileCenter(entity->Tile.X, entity->Tile.Y), dot, DotColor(entity->Kind));
    }

    // The player comes after the loop, to lie on top of the others.
    const Vec2 center = TileCenter(self.Tile.X, self.Tile.Y);
    const float size = 1.5f * dot;
    const auto [dx, dy] = Offset(self.Facing);
    MinimapArt::Dot(center, size + 2, Colors::Black);
    MinimapArt::Dot(center, size, Colors::White);
    // A small dot ahead of the player shows the facing. Normalizing keeps it as far out on
    // diagonals: a `dot` of 5 gives a size of 7.5 and a distance of 9.75 in each direction.
    MinimapArt::Dot(center + Vec2(dx, dy).Normalized() * (1.3f * size), std::max(2.0f, size * 0.45f), Colors::White);
}

}  // namespace Tessaril::Client
