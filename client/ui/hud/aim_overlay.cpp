/*
 * Draws the feedback for a dragged aim, with all its state read from `TargetAim`. `DrawAimGuide`
 * works in screen pixels through `OverlayView`, while `DrawAimCancel` works in virtual units and
 * converts its area to the screen for `aim`. Both ask `OverCancel`, so the guide turns grey while
 * the cancel disc lights up.
 */
#include "client/ui/hud/aim_overlay.h"

#include "client/content/l10n.h"
#include "client/kit/game_settings.h"
#include "client/kit/hud.h"
#include "client/ui/hud/entity_look.h"
#include "client/ui/hud/overlay_view.h"
#include "client/world/controls/target_aim.h"
#include "client/world/entities/entity_view.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/gui/gui.h"

namespace Tessaril::Client {
namespace {

void DrawRangeRing(Vec2 center, float radius, float scale, Color color) {
    // Dividing the radius rather than the circumference by 10 leaves gaps of about 63 scaled
    // pixels: a radius of 480 at scale 1 gives 48 dots. The clamp keeps small rings round and
    // bounds the work for huge ones.
    const int dots = Clamp(RoundToInt(radius / (10 * scale)), 24, 96);
    for (int i = 0; i < dots; ++i) {
        const float angle = 2 * Pi * i / dots;
        DrawDot(center + Vec2(std::cos(angle), std::sin(angle)) * radius, 5 * scale, color);
    }
}

void DrawDottedLine(Vec2 from, Vec2 to, float scale, Color color) {
    const float pitch = 14 * scale;
    const float length = Distance(from, to);
    // A range may reach far beyond the screen.
    const float visible = std::min<float>(length, Screen::Width() + Screen::Height());
    // Starting at 1 keeps the origin free: a length of 50 at scale 1 gets dots at 14, 28 and 42.
    // With both ends equal the loop does not run, so nothing is divided by zero.
    for (int i = 1; i * pitch < visible; ++i) DrawDot(Lerp(from, to, i * pitch / length), 6 * scale, color);
}

void DrawCandidate(const EntityView& candidate, Color tint, const OverlayView& view) {
    // The sine makes the mark pulse between about 0.57 and 0.67 of a tile.
    const float half = view.PixelsPerTile * 0.62f * (1 + 0.08f * std::sin(10 * Time::Unscaled()));
    const Vec2 at = view.ToScreen(candidate.WorldPosition());
    // Reaches 1.4 halves above the creature's position and 0.6 below, so the brackets enclose the
    // figure rather than its feet.
    const Rect square(at.X - half, at.Y - 1.4f * half, 2 * half, 2 * half);
    Gui::DrawTexture(Rect::Around(at, 2 * half, 1.1f * half), UiSkin::Circle(), tint.WithAlpha(0.3f));
    DrawBrackets(square, 0.55f * half, std::max(2.0f, 3 * view.Scale), tint);
    Gui::OutlinedLabel({at.X - 160, square.Y - 26 * view.Scale, 320, 24 * view.Scale}, UiSkin::Showable(candidate.Name),
                       view.Tag(16), tint);
}

}  // namespace

void DrawAimGuide(const TargetAim& aim, const EntityView& player, const OverlayView& view) {
    const bool cancels = aim.OverCancel();
    const Color tint = aim.Tint();
    const EntityView* candidate = aim.Candidate();
    const Vec2 origin = view.ToScreen(player.WorldPosition());
    const Vec2 aimPoint = view.ToScreen(aim.AimPoint());

    DrawRangeRing(origin, view.PixelsPerTile * aim.Range(), view.Scale,
                  cancels ? Color(0.7f, 0.7f, 0.7f, 0.35f) : tint.WithAlpha(0.45f));
    // The line snaps to the candidate, while the dot below stays at the real aim point.
    DrawDottedLine(origin, candidate ? view.ToScreen(candidate->WorldPosition()) : aimPoint, view.Scale,
                   cancels ? Color(0.75f, 0.75f, 0.75f, 0.5f) : tint.WithAlpha(0.85f));
    DrawDot(aimPoint, 14 * view.Scale, Colors::White.WithAlpha(cancels ? 0.3f : 0.7f));
    if (candidate && !cancels) DrawCandidate(*candidate, tint, view);
}

void DrawAimCancel(TargetAim& aim, float width, float height) {
    if (!Gui::IsRepaint()) return;
    const float k = GameSettings::JoystickScale();
    const Rect area = Rect::Around({width - 262 * k, height - 327 * k}, 88, 88);
    // Stored before the test for aiming, so the area is already known when a drag begins.
    aim.CancelScreen = Gui::ToScreen(area);
    if (!aim.Aiming()) return;

    const bool over = aim.OverCancel();
    Gui::DrawTexture(area, UiSkin::Circle(), over ? Color(1, 0.3f, 0.25f, 0.9f) : Color(0.08f, 0.09f, 0.16f, 0.75f));
    Hud::Ring(area, over);
    Gui::OutlinedLabel({area.X, area.Y + 6, 88, 48.4f}, "X", TagText(30), Colors::White);
    Gui::OutlinedLabel({area.X - 10, area.Y + 51.04f, 108, 22}, L10n::T("ui.aim.cancel"), TagText(13), Colors::White);
}

}  // namespace Tessaril::Client
