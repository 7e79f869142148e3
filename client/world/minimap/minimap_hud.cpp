/*
 * Lays out and draws the corner minimap, and keeps the zoom that it shares with the stored
 * preferences. `DrawCorner` claims the touch rectangles on every event, draws only on repaint, and
 * then handles the buttons, which change the zoom or open the world map. The zoom picks how many
 * tiles `CornerView` spans, and from that `DrawSquare` gets the canvas's scale. The fog, quests
 * and pin are set from outside and handed on to the canvas.
 */
#include "client/world/minimap/minimap_hud.h"

#include <array>

#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"
#include "client/world/map/map_view.h"
#include "client/world/minimap/map_canvas.h"
#include "client/world/minimap/minimap_art.h"
#include "client/world/minimap/minimap_textures.h"
#include "client/world/minimap/place_names.h"
#include "client/world/world_view.h"
#include "platform/gui/event.h"
#include "platform/gui/scopes.h"
#include "platform/storage/preferences.h"

namespace Tessaril::Client {
namespace {

using MinimapArt::Diamond;

// These have to fit the panel's height of 254: 9 + 26 puts the map at 35, it ends at 207, and the
// buttons, 6 below it, end at 239.
constexpr float Rim = 9;
constexpr float HeaderHeight = 26;
constexpr float MapSize = 172;
constexpr float ButtonSize = 26;

constexpr std::array ViewTiles{24, 40, 64};
constexpr int FarthestZoom = ViewTiles.size() - 1;
constexpr int DefaultZoom = 1;
constexpr std::string_view ZoomKey = "ui.minimap.zoom";

constexpr Color SteelLight{0.62f, 0.66f, 0.74f};
constexpr Color Crystal{0.45f, 0.8f, 1};

/// Along one axis: around the player but not past the map's ends; a map that fits is centred.
int ViewStart(int player, int mapStart, int mapLength, int tiles) {
    // Has to come before the clamp, whose upper end would lie below its lower one on such a map.
    // With 40 tiles on a map of 30 from 0 the view starts at 15 - 20 = -5, with 5 empty tiles on
    // either side.
    if (tiles >= mapLength) return mapStart + mapLength / 2 - tiles / 2;
    // With 40 tiles on a map of 100 from 0, a player at 50 gives 30, one at 5 gives 0 and one at
    // 95 gives 60.
    return Clamp(player - tiles / 2, mapStart, mapStart + mapLength - tiles);
}

void DrawNameBar(Rect bar, std::string_view name) {
    Gui::Fill(bar, {0.02f, 0.03f, 0.06f, 0.9f});
    Gui::Fill({bar.X + 4, bar.Bottom() - 1, bar.Width - 8, 1}, SteelLight.WithAlpha(0.6f));
    const Gui::Style header = UiSkin::Label(15, UiSkin::Gold, Gui::Anchor::MiddleCenter, true);
    MinimapArt::FitLabel(bar.Inset(6, 0), name, header, 13, 9, {0.96f, 0.96f, 0.98f});
}

void DrawGems(Rect panel, Rect square) {
    // The pointer anywhere over the panel lights the corner gems, a hint that the map can be
    // pressed.
    const bool hovered = panel.Contains(Gui::Pointer());
    const Rect corners = panel.Inset(7);
    for (const float y : {corners.Y, corners.Bottom()}) {
        for (const float x : {corners.X, corners.Right()}) {
            Diamond({x, y}, 15, SteelLight);
            Diamond({x, y}, 8, hovered ? Color(1, 0.85f, 0.45f) : Crystal, hovered);
        }
    }
    Diamond({panel.Center().X, panel.Y + 1}, 10, SteelLight);
    Diamond({panel.X + 1, square.Center().Y}, 10, SteelLight);
    Diamond({panel.Right() - 1, square.Center().Y}, 10, SteelLight);
}

}  // namespace

int MinimapHud::Zoom() {
    // Read from the preferences once. The clamp keeps a stored number outside the range from
    // becoming an index past `ViewTiles`.
    if (!_zoom) _zoom = Clamp(Preferences::GetInt(ZoomKey, DefaultZoom), 0, FarthestZoom);
    return *_zoom;
}

void MinimapHud::SetZoom(int zoom) {
    _zoom = Clamp(zoom, 0, FarthestZoom);
    Preferences::SetInt(ZoomKey, *_zoom);
}

RectInt MinimapHud::CornerView(RectInt bounds, Vec2Int player) {
    const int tiles = ViewTiles[static_cast<std::size_t>(Zoom())];
    return {ViewStart(player.X, bounds.X, bounds.Width, tiles), ViewStart(player.Y, bounds.Y, bounds.Height, tiles),
            tiles, tiles};
}

void MinimapHud::DrawCorner(Rect panel, const WorldView& world, const std::function<Rect(Rect)>& ui) {
    const MapData& map = world.Map().Data();
    // Without a picture nothing is drawn and no rectangle is claimed, so touches there are left to
    // the world.
    if (!map.Minimap) return;
    ui(panel);

    const Rect square(panel.Center().X - MapSize / 2, panel.Y + Rim + HeaderHeight, MapSize, MapSize);
    const Rect zoomIn = ui({square.X, square.Bottom() + 6, ButtonSize, ButtonSize});
    const Rect zoomOut = ui(zoomIn.Moved(MapSize - ButtonSize, 0));
    if (Gui::IsRepaint()) {
        const Position player = world.Self().Tile;
        Hud::Shadow(panel, 6);
        UiSkin::Draw9(panel, MinimapArt::Generated().Frame, 18);
        DrawNameBar({panel.X + 14, panel.Y + Rim, panel.Width - 28, 20}, PlaceNames::At(map, player.X, player.Y));
        DrawSquare(square, world);
        MinimapArt::Compass({square.X + 6, square.Y + 6, 26, 32});
        DrawGems(panel, square);
        // The map's 172 units less two buttons of 26 leave 120; a gap of 3 on either side makes it
        // 114.
        DrawRunePlate({zoomIn.Right() + 3, zoomIn.Y + 3, 114, 20}, world);
    }

    // Read once for both buttons. A lower number is closer, so "+" counts down, and each button is
    // disabled at its end of the range.
    const int zoom = Zoom();
    if (MinimapArt::ZoomButton(zoomIn, "+", zoom > 0)) SetZoom(zoom - 1);
    if (MinimapArt::ZoomButton(zoomOut, "−", zoom < FarthestZoom)) SetZoom(zoom + 1);
    if (Sound::Button(square)) BigOpen = true;
}

void MinimapHud::DrawSquare(Rect square, const WorldView& world) {
    const Position player = world.Self().Tile;
    const RectInt view = CornerView(world.Map().Bounds(), {player.X, player.Y});
    const MapCanvas canvas{world, view, MapSize / view.Width, Fog};
    // Takes the square itself, so it comes before the group; what follows the group is placed from
    // the square's corner.
    canvas.DrawArea(square);
    // Over the map but under the markers, so its ragged border does not hide them.
    Gui::DrawTexture(square, MinimapArt::Generated().Parchment);

    const Gui::Group inside(square);
    // At the three zooms this gives 15, 11 and 11, so icons stay readable when tiles get small.
    const float markerSize = Clamp(canvas.UnitsPerTile * 2.2f, 11, 15);
    canvas.DrawExits();
    canvas.DrawMarkers(Quests, markerSize, false);
    canvas.DrawPin(Pin, markerSize);
    canvas.DrawEntities(std::max(5.0f, canvas.UnitsPerTile * 1.1f));
}

void MinimapHud::DrawRunePlate(Rect plate, const WorldView& world) {
    const Position player = world.Self().Tile;
    const RectInt bounds = world.Map().Bounds();
    // For a plate of 114 this is 46. The texts take 4 to 46 and 68 to 110, and the 22 between them
    // stay free for the gem.
    const float half = (plate.Width - 22) / 2;
    // Three digits a side are wider than half the plate at the style's size, so they shrink; they stay plain.
    const auto write = [&](float x, std::string_view text) {
        const Gui::Style coords = UiSkin::Label(12, Colors::White, Gui::Anchor::MiddleCenter, true).WithWrap(false);
        const Rect rect{x, plate.Y, half - 4, plate.Height};
        const UiSkin::FittedText& fitted = UiSkin::Fit(text, coords, rect.Width);
        Gui::Label(rect, fitted.Text, coords.WithSize(fitted.FontSize), {0.78f, 0.9f, 1});
    };

    UiSkin::Draw9(plate, MinimapArt::Generated().RunePlate, 10);
    // Counted from the map's first tile. Both texts share one buffer, so each is written out
    // before the next is put together.
    write(plate.X + 4, _text.Concat(player.X - bounds.X, ", ", player.Y - bounds.Y));
    // Off the ground floor the floor's number takes the place of the zoom, which is shown from
    // "×1".
    write(plate.Right() - half,
          player.Z != 0 ? _text.Concat(L10n::T("ui.map.floor"), " ", player.Z) : _text.Concat("×", Zoom() + 1));
    Diamond(plate.Center(), 12, Crystal, true);
}

}  // namespace Tessaril::Client
