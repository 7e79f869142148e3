/*
 * Paints the player's combat mode and turns a tap into a request to the server or into the
 * confirmation for aggressive. It works on two values: `Mode`, which is in force, and
 * `PendingMode`, which differs from it while a change is under way. Nothing here changes either of
 * them, so the button looks the same after a tap until the player's status does.
 */
#include "client/ui/hud/combat_mode_button.h"

#include <array>

#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "platform/gui/event.h"

namespace Tessaril::Client {
namespace {

constexpr Rect Bounds(8, 136, 214, 46);
// `KeyOf` picks from these by mode, so their order matters.
constexpr std::array<std::string_view, 3> ModeKeys{"ui.pvp.mode.peaceful", "ui.pvp.mode.combat",
                                                   "ui.pvp.mode.aggressive"};

struct ModeLook {
    Color Tint;
    // A reference, so the texture has to outlive the look.
    const Texture& Icon;
    Color IconTint = Colors::White;
};

ModeLook LookOf(CombatMode mode) {
    if (mode == CombatMode::Aggressive) return {{1, 0.4f, 0.35f}, UiSkin::IconSkull(), {1, 0.35f, 0.3f}};
    if (mode == CombatMode::Combat) return {{1, 0.85f, 0.3f}, Hud::IconSwords()};
    return {{0.55f, 1, 0.6f}, Hud::IconDove()};
}

}  // namespace

void CombatModeButton::Draw(const HudPass& hud) {
    if (Gui::IsRepaint()) Paint(hud.Player);
    if (!Sound::Button(hud.Ui(Bounds))) return;

    const PvpStatus& pvp = hud.Player.Pvp();
    const bool settled = pvp.PendingMode == pvp.Mode;
    // A tap leads from peaceful to combat, from combat to the confirmation, which sends nothing
    // yet, and from aggressive to peaceful. While a change is pending it asks for peaceful,
    // whatever the two modes are.
    if (settled && pvp.Mode == CombatMode::Combat) {
        hud.Panels.ConfirmAggressive = true;
    } else {
        const bool atPeace = settled && pvp.Mode == CombatMode::Peaceful;
        hud.Send(PvpMessages::SetCombatMode(atPeace ? CombatMode::Combat : CombatMode::Peaceful));
    }
}

void CombatModeButton::Paint(const PlayerState& player) {
    const PvpStatus& pvp = player.Pvp();
    // Colour, icon and title show the mode to come, while the panel and the ring below show the
    // one in force.
    const ModeLook look = LookOf(pvp.PendingMode);
    Hud::Panel(Bounds, pvp.Mode != CombatMode::Peaceful);
    Gui::DrawTexture(Inside(Bounds, -2, -3, 52, 52), UiSkin::Circle(), look.Tint.WithAlpha(0.45f));
    Hud::Ring(Inside(Bounds, 4, 3, 40, 40), pvp.Mode == CombatMode::Aggressive);
    Gui::DrawTexture(Inside(Bounds, 14, 13, 20, 20), look.Icon, look.IconTint);

    std::string_view title = L10n::T(KeyOf(pvp.PendingMode, ModeKeys));
    if (pvp.PendingMode != pvp.Mode) {
        // The old title comes from the translations and not from `_text`, so it can be read while
        // the buffer is filled.
        title = _text.Fill(L10n::T("ui.pvp.pending"), title, player.Remaining(pvp.PendingSeconds));
    }
    UiSkin::FitLabel(Inside(Bounds, 50, 2, 160, 26), title, BoldText(15), look.Tint);

    const Rect note = Inside(Bounds, 50, 24, 160, 18);
    // The countdown takes the place of the hint while protection lasts. It refills `_text`, so the
    // title must be drawn by then.
    if (const int protection = player.Remaining(pvp.ProtectedSeconds); protection > 0) {
        UiSkin::FitLabel(note, _text.Fill(L10n::T("ui.pvp.protected"), protection), PlainText(11), {0.6f, 0.85f, 1});
    } else {
        UiSkin::FitLabel(note, L10n::T("ui.pvp.tap_to_change"), PlainText(11), NoteColor);
    }
}

}  // namespace Tessaril::Client
