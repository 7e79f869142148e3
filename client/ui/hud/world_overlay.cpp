/*
 * Draws the markers that lie over the world, projecting world positions to the screen through the
 * OverlayView. It keeps no animation state: each effect works out its progress from the clock and
 * its own start time, so a skipped frame does no harm. What is drawn later covers what came
 * before, which makes the order of calls in WorldOverlay::Draw the stacking order.
 */
#include "client/ui/hud/world_overlay.h"

#include "client/content/l10n.h"
#include "client/kit/game_settings.h"
#include "client/ui/hud/entity_look.h"
#include "client/ui/hud/overlay_view.h"
#include "client/world/map/map_view.h"
#include "client/world/world_view.h"
#include "platform/app/time.h"

namespace Tessaril::Client {
namespace {

/// Exits lead down from this map, and up from every other.
constexpr std::string_view SurfaceMap = "lunaris";
/// In tiles.
constexpr int ExitMarkerRange = 14;
/// The part of a spell visual's life after which its dot has arrived.
constexpr float DotFlight = 0.62f;

void DrawTargetBrackets(const EntityView& target, const OverlayView& view) {
    const float half = 0.58f * view.PixelsPerTile;
    DrawBrackets(Rect::Around(view.ToScreen(target.WorldPosition()), 2 * half, 2 * half), 0.6f * half,
                 std::max(2.0f, 2 * view.Scale), {1, 0.25f, 0.2f, 0.95f});
}

void DrawExitMarker(Vec2 at, bool down, const OverlayView& view) {
    constexpr Color Ink{1, 0.9f, 0.45f};
    const Gui::Style style = view.Tag(14);
    const float size = 0.45f * view.PixelsPerTile;
    DrawDot(at, 1.6f * size, {1, 0.85f, 0.35f, 0.35f});
    Gui::OutlinedLabel(Rect::Around(at, size, size), down ? "▼" : "▲", style, Ink);
    Gui::OutlinedLabel({at.X - 80, at.Y - size / 2 - 22 * view.Scale, 160, 20 * view.Scale},
                       L10n::T(down ? "ui.exit.down" : "ui.exit.up"), style, Ink);
}

void DrawExitMarkers(const WorldView& world, const OverlayView& view) {
    // Swings between 0.78 and 1.02 about every 1.6 seconds. It is worked out once, so all markers
    // move together.
    const float bob = 0.9f + 0.12f * std::sin(4 * Time::Now());
    for (const MapExit& exit : world.Map().Exits()) {
        // The marker belongs over the middle column of the exit, on its lowest Y. With X 10 and
        // width 3 that is tile 11. The saturating sum keeps an extreme X from overflowing.
        const RectInt area = exit.Rect;
        const Position tile(SaturatingAdd(std::min(area.X, area.Right()), area.Width / 2),
                            std::min(area.Y, area.Bottom()), exit.Floor);
        if (tile.DistanceTo(world.Self().Tile) > ExitMarkerRange) continue;

        Vec3 middle = MapView::TileToWorld(tile);
        // An even width has no middle tile: X 10 and width 2 give tile 11, and half a unit back
        // lands between 10 and 11.
        if (area.Width % 2 == 0) middle.X -= 0.5f;
        // The direction depends on the map the player is on, not on the exit itself.
        DrawExitMarker(view.ToScreen(middle, bob), world.MapId() == SurfaceMap, view);
    }
}

float Progress(const FloatingText& text) {
    return Clamp01((Time::Now() - text.Start) / text.Seconds());
}

bool IsNumber(std::string_view text) {
    // Leading signs are skipped first, so "-25" is a number while "+5 HP" is not, because of the
    // space. Signs alone count as a number too, as the second search then starts past the end.
    return text.find_first_not_of("0123456789", text.find_first_not_of("+-")) == std::string_view::npos;
}

void DrawFloatingTexts(std::span<const FloatingText> texts, const OverlayView& view) {
    const Gui::Style style = view.Tag(20);
    const bool showNumbers = GameSettings::ShowDamageNumbers();
    for (const FloatingText& text : texts) {
        // Experience texts are left to DrawXpPill and show even when damage numbers are switched
        // off.
        if (text.Xp || (!showNumbers && IsNumber(text.Text))) continue;
        const float p = Progress(text);
        // The text rises as it ages and fades slowly at first: halfway through its life it still
        // has three quarters of its opacity.
        Gui::OutlinedLabel(Rect::Around(view.ToScreen(text.WorldPos, 0.8f * p), 200, 30 * view.Scale), text.Text, style,
                           text.Color.WithAlpha(1 - p * p));
    }
}

void DrawXpPill(const FloatingText& text, const OverlayView& view) {
    const float p = Progress(text);
    // Grows from 0.6 to 1.15 in the first 12% of its life and settles at 1 by 22%. This and the
    // fade below need Lerp to hold its factor between 0 and 1, since at p 0.5 the factor here is
    // 3.8.
    const float pop = p < 0.12f ? Lerp(0.6f, 1.15f, p / 0.12f) : Lerp(1.15f, 1, (p - 0.12f) / 0.1f);
    const float opacity = Lerp(1, 0, (p - 0.7f) / 0.3f);
    const Gui::Style style = view.Tag(26 * pop);

    const float height = 34 * view.Scale * pop;
    // Never narrower than it is high, or the part between the two round ends would get a negative
    // width.
    const float width = std::max(height, Gui::MeasureWidth(text.Text, style) + 22 * view.Scale);
    const Rect pill = Rect::Around(view.ToScreen(text.WorldPos, 0.6f * p), width, height);
    const Rect middle = pill.Inset(height / 2, 0);
    const Color backing(0.12f, 0.06f, 0.22f, 0.72f * opacity);
    Gui::DrawTexture({pill.X, pill.Y, height, height}, UiSkin::Circle(), backing);
    Gui::DrawTexture({pill.Right() - height, pill.Y, height, height}, UiSkin::Circle(), backing);
    Gui::Fill(middle, backing);
    Gui::OutlinedLabel(pill, text.Text, style, XpColor.WithAlpha(opacity));
}

void DrawSpellVisual(const SpellVisual& visual, const OverlayView& view) {
    const float v = Clamp01((Time::Now() - visual.Start) / SpellVisualSeconds);
    const Vec2 from = view.ToScreen(visual.From);
    if (SwellsInPlace(visual)) {
        DrawDot(from, view.PixelsPerTile * (0.6f + 1.6f * v), visual.Color.WithAlpha(0.75f * (1 - v)));
        return;
    }
    // The factor 1.6 brings the dot to its goal at about 0.62 of its life, where the burst begins.
    // At v 0.81 the burst is 0.19, so the dot is about 0.8 tiles wide and half faded.
    const float burst = std::max(0.0f, v - DotFlight);
    DrawDot(Lerp(from, view.ToScreen(visual.To), 1.6f * v), view.PixelsPerTile * (0.38f + 2.2f * burst),
            visual.Color.WithAlpha(1 - burst / (1 - DotFlight)));
}

void DrawJoystick(const MoveInput& input) {
    const float radius = MoveInput::Radius();
    const Color tint = Colors::White.WithAlpha(input.JoystickActive() ? 0.95f : 0.7f);
    Gui::DrawTexture(Rect::Around(FromTop(input.JoystickOrigin()), 2 * radius, 2 * radius), UiSkin::JoystickBase(),
                     tint);
    Gui::DrawTexture(Rect::Around(FromTop(input.JoystickKnob()), 0.9f * radius, 0.9f * radius), UiSkin::JoystickKnob(),
                     tint);
}

}  // namespace

bool SwellsInPlace(const SpellVisual& visual) {
    // Closer than 1e-5 units, depth counted too.
    const Vec3 d = visual.To - visual.From;
    return visual.Effect == "heal" || visual.Effect == "area" || d.X * d.X + d.Y * d.Y + d.Z * d.Z < 1e-10f;
}

void WorldOverlay::Draw(const WorldView& world, const OverlayView& view) {
    if (const EntityView* target = world.Target()) DrawTargetBrackets(*target, view);
    DrawExitMarkers(world, view);
    _labels.Draw(world, view);
    DrawFloatingTexts(world.Floating(), view);
    // A second run over the same texts, so that the pills lie over all the plain ones.
    for (const FloatingText& text : world.Floating()) {
        if (text.Xp) DrawXpPill(text, view);
    }
    for (const SpellVisual& visual : world.SpellVisuals()) DrawSpellVisual(visual, view);
    DrawJoystick(world.Input);
}

}  // namespace Tessaril::Client
