/*
 * Draws the world map window: a wooden panel with the map's name, the player's position, the whole
 * map scaled to fit, a legend and a close button. `DrawBig` runs on every event while the window
 * is open, but only a repaint draws the texts and the map. `DrawWholeMap` sets up a canvas over
 * all of the map's tiles and adds area titles, or region labels on a map without areas.
 */
#include <array>

#include "client/content/l10n.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"
#include "client/world/map/map_view.h"
#include "client/world/minimap/fog_of_war.h"
#include "client/world/minimap/map_canvas.h"
#include "client/world/minimap/minimap_art.h"
#include "client/world/minimap/minimap_hud.h"
#include "client/world/minimap/place_names.h"
#include "client/world/world_view.h"
#include "platform/gui/event.h"
#include "platform/gui/scopes.h"

namespace Tessaril::Client {
namespace {

using Gui::Anchor;

struct LegendEntry {
    // A function and not a texture, so the table can be constant and the icon is fetched when it
    // is drawn.
    const Texture& (*Icon)();
    std::string_view TextKey;
};

constexpr std::array<LegendEntry, 6> LegendEntries{{
    {UiSkin::IconFort, "ui.map.legend_fort"},
    {UiSkin::IconTemple, "ui.map.legend_temple"},
    {UiSkin::IconRespawn, "ui.map.legend_respawn"},
    {UiSkin::IconShop, "ui.map.legend_shop"},
    {UiSkin::IconQuestReady, "ui.map.legend_quest_ready"},
    {UiSkin::IconQuestTalk, "ui.map.legend_quest_talk"},
}};

/// Shows the leading entries that fit.
void Legend(Rect rect) {
    constexpr float IconSide = 22;
    const Gui::Style style = UiSkin::Label(15, UiSkin::TextLight);
    float x = rect.X;
    for (const auto& [icon, textKey] : LegendEntries) {
        const std::string& text = L10n::T(textKey);
        const float width = Gui::MeasureWidth(text, style);
        // Leaves at the first entry that is too wide, even if a shorter one after it would fit, so
        // the order of the table is the order of importance.
        if (x + 28 + width > rect.Right()) return;
        Gui::DrawTexture({x, rect.Center().Y - IconSide / 2, IconSide, IconSide}, icon());
        Gui::OutlinedLabel({x + 26, rect.Y, width + 4, rect.Height}, text, style, UiSkin::TextLight);
        // The label ends 30 past the text's width, so 14 units stay free before the next icon.
        x += width + 44;
    }
}

void DrawAreaTitles(const MapCanvas& canvas, const MapData& map) {
    constexpr float KnownFraction = 0.2f;
    for (const NamedArea& area : map.Areas) {
        const auto [x, y] = area.LabelTile;
        // A title shows once its own tile or a fifth of the area is explored. Without a fog
        // `Explored` is true, so the null pointer on the right is not reached.
        if (!canvas.Explored(x, y) && canvas.Fog->ExploredFraction(area.Rects) < KnownFraction) continue;
        // Titles grow with the map within limits: a scale of 2 gives 10.4, raised to 15, and a
        // scale of 5 gives 26.
        const float size = Clamp(canvas.UnitsPerTile * 5.2f, 15, 34);
        MinimapArt::MapTitle(canvas.PointOf(Vec2(x, y)), PlaceNames::OfArea(area.Id), size);
    }
}

void DrawRegionLabels(const MapCanvas& canvas, const MapData& map) {
    const Gui::Style style = UiSkin::Label(20, Colors::White, Anchor::UpperLeft, true);
    for (const MapRegion& region : map.Regions) {
        const auto name = PlaceNames::OfRegion(region);
        const Vec2 corner = canvas.PointOf(Vec2(region.Area.X, region.Area.Y));
        // The margins take 16 units of the region's width. One of 8 tiles at a scale of 2 has
        // nothing left, and its label is skipped.
        const Rect rect(corner.X + 8, corner.Y + 6, canvas.UnitsPerTile * region.Area.Width - 16, 30);
        if (name && !rect.Empty()) Gui::OutlinedLabel(rect, *name, style, {1, 0.95f, 0.8f});
    }
}

}  // namespace

void MinimapHud::DrawBig(float width, float height, const WorldView& world, const Gui::Style& button) {
    const MapData& map = world.Map().Data();
    // Closes the window for good on a map without a picture, so it does not reappear by itself on
    // the next map that has one.
    if (!map.Minimap) BigOpen = false;
    if (!BigOpen) return;

    UiSkin::DrawWoodPanel({30, 20, width - 60, height - 40});
    if (Gui::IsRepaint()) {
        const Gui::Style title = UiSkin::Label(30, UiSkin::Gold, Anchor::MiddleLeft, true);
        Gui::Label({60, 34, width - 280, 40}, L10n::T(map.NameKey), title, UiSkin::Gold);

        const auto [x, y, z] = world.Self().Tile;
        const std::string_view place =
            z == 0 ? _text.Concat(x, ", ", y) : _text.Concat(x, ", ", y, " · ", L10n::T("ui.map.floor"), " ", z);
        Gui::Label({60, height - 80, 400, 34}, place, UiSkin::Label(17, UiSkin::TextLight), UiSkin::TextLight);

        // On a screen of 1280 by 720 the room is 1160 by 540 from (60, 84), between the title and
        // the bottom row.
        DrawWholeMap(Rect(0, -6, width, height).Inset(60, 90), world);
        Legend({290, height - 82, width - 510, 40});
    }
    if (Sound::Button({width - 190, height - 90, 136, 50}, L10n::T("ui.inventory.close"), button)) BigOpen = false;
}

void MinimapHud::DrawWholeMap(Rect room, const WorldView& world) const {
    if (room.Empty()) return;
    const MapData& map = world.Map().Data();
    // The tighter side decides, so the map keeps its proportions: 200 by 150 tiles in 1160 by 540
    // allow 5.8 and 3.6, and 3.6 gives a map of 720 by 540.
    const float scale = std::min(room.Width / map.Bounds.Width, room.Height / map.Bounds.Height);
    const Rect rect = Rect::Around(room.Center(), map.Bounds.Width * scale, map.Bounds.Height * scale);
    const MapCanvas canvas{world, map.Bounds, scale, Fog};
    // Also fills the inside with black, so it has to come before the area.
    MinimapArt::Border(rect);
    canvas.DrawArea(rect);

    const Gui::Group inside(rect);
    const float markerSize = Clamp(scale * 5, 14, 22);
    canvas.DrawExits();
    canvas.DrawMarkers(Quests, markerSize, true);
    canvas.DrawPin(Pin, markerSize);
    if (map.Areas.empty()) {
        DrawRegionLabels(canvas, map);
    } else {
        DrawAreaTitles(canvas, map);
    }
    // After the titles, so that no lettering covers the player.
    canvas.DrawEntities(std::max(4.0f, scale * 1.2f));
}

}  // namespace Tessaril::Client
