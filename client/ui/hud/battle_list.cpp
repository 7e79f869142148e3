/*
 * Lists nearby targets in a movable window and turns a tap on a row into the world's target.
 * `Draw` first loads the window's position, then measures the room under it, and from that picks
 * the row style, the number of rows and the window's height. Only then are the frame and the rows
 * drawn, so the layout is worked out anew in every pass.
 */
#include "client/ui/hud/battle_list.h"

#include "client/content/l10n.h"
#include "client/kit/game_settings.h"
#include "client/kit/hud.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "client/ui/hud/entity_look.h"
#include "client/ui/hud/hud_layout.h"
#include "client/world/world_view.h"
#include "platform/gui/event.h"

namespace Tessaril::Client {
namespace {

constexpr float Width = 232;
constexpr float UnderMinimap = 332;
constexpr int MaxEntries = 6;
/// Rows turn compact rather than show fewer entries than this.
constexpr int WantedEntries = 3;

struct RowStyle {
    float Pitch;
    float Ring;
    float NameTop;
    float BarTop;
    float BarHeight;
};

constexpr RowStyle Roomy{.Pitch = 42, .Ring = 36, .NameTop = 1, .BarTop = 22, .BarHeight = 9};
constexpr RowStyle Compact{.Pitch = 30, .Ring = 25, .NameTop = -1, .BarTop = 16, .BarHeight = 7};

/// The height for rows between the header at `origin` and the action cluster or the hotbar under it.
float RoomBelow(const HudPass& hud, Vec2 origin) {
    const float k = GameSettings::JoystickScale();
    float bottom = HudLayout::AboveHotbar(hud);
    // The hotbar limits the list unless its right edge reaches into the strip above the action
    // cluster.
    if (origin.X + Width > hud.Width - 340 * k) {
        // Follows from the places in the action cluster: at scale 1 the loot button's top is 92 +
        // 201 + 39 = 332 units above the screen's bottom, and without it the switch button's is 92
        // + 122 + 39 = 253.
        bottom = hud.Height - k * (HudLayout::LootableCorpses(hud.World) > 0 ? 335.0f : 255.0f);
    }
    return bottom - origin.Y - HudWindow::HeaderHeight - 4;
}

void PaintRow(Rect row, const RowStyle& style, const EntityView& entity, bool targeted) {
    if (targeted) {
        Gui::Fill(row, {1, 0.8f, 0.35f, 0.22f});
        Gui::Fill(Inside(row, 0, 0, 3, row.Height), {1, 0.82f, 0.4f});
    }
    const Rect ring = Inside(row, 4, 1, style.Ring, style.Ring);
    Hud::Ring(ring, targeted);
    DrawPortrait((Rect(0.22f, 0.17f, 0.56f, 0.66f) * style.Ring).Moved(ring.X, ring.Y), entity);

    const float left = style.Ring + 10;
    // A skull takes 16 units from the name, but the bar below keeps its place.
    const float nameLeft = DrawSkull(Inside(row, left, 4, 14, 14), entity) ? left + 16 : left;
    UiSkin::FitLabel(Inside(row, nameLeft, style.NameTop, row.Width - nameLeft - 4, 18), entity.Name, BoldText(13),
                     NameColor(entity, UiSkin::TextLight));

    const float health = HealthFraction(entity);
    // Starts at `Ring` + 10 and is 200 - `Ring` wide, so it ends at 210 in both styles.
    Hud::Bar(Inside(row, left, style.BarTop, 200 - style.Ring, style.BarHeight), health,
             entity.Kind == EntityKind::Player ? Color(0.4f, 0.7f, 1) : HealthShades{}.At(health));
}

void DrawRows(WorldView& world, Rect content, const RowStyle& style, std::span<EntityView* const> entries) {
    if (entries.empty()) {
        UiSkin::FitLabel(Inside(content, 6, 0, 204, style.Pitch), L10n::T("ui.battle.empty"), PlainText(11), NoteColor);
    }
    Rect row = Inside(content, 0, 0, content.Width, style.Pitch - 4);
    for (EntityView* entity : entries) {
        // Painting belongs to repaints, but the button has to run in every pass, as presses arrive
        // in other events.
        if (Gui::IsRepaint()) PaintRow(row, style, *entity, entity == world.Target());
        if (Sound::Button(row)) world.SetTarget(entity);
        row.Y += style.Pitch;
    }
}

}  // namespace

void BattleList::Draw(const HudPass& hud) {
    _window.Load(hud, {hud.Width - Width - 10, UnderMinimap});
    const std::span<EntityView* const> targets = hud.World.NearbyTargets(MaxEntries);
    const auto count = static_cast<int>(targets.size());

    const float room = RoomBelow(hud, _window.Bounds().Origin());
    // With room for 120 and five targets, roomy rows would show 2, fewer than 3, so compact ones
    // show 4. With just two targets the roomy rows stay.
    const RowStyle& style = FloorToInt(room / Roomy.Pitch) < std::min(count, WantedEntries) ? Compact : Roomy;
    const int rows = FloorToInt(room / style.Pitch);
    // The room can be negative when the window sits low; the clamp then shows no rows.
    const int shown = Clamp(rows, 0, count);

    // An empty list still gets one row for its note. Without room for a row the height is 0.
    _window.Resize(Width, rows > 0 ? style.Pitch * std::max(1, shown) + 4 : 0);
    _window.KeepClearOf(HudLayout::MinimapRect(hud.Width), UnderMinimap);
    // The title counts the targets found, even those for which no row has room.
    _window.DrawFrame(
        hud,
        {.Title = _title.Concat(L10n::T("ui.battle.title"), " (", count, ")"), .TitleSize = 15, .TitleWidth = 152});
    if (const Rect content = _window.Content(); !content.Empty()) {
        DrawRows(hud.World, content, style, targets.first(shown));
    }
}

}  // namespace Tessaril::Client
