/*
 * Draws the row of spell slots with the buff bar above it, and decides which spell a slot may
 * cast. CastableSpell is the one rule for that, shared by the painting, the presses and
 * GameHud::CastSlot. A slot with a castable spell is registered with the TargetAim, which follows
 * presses and drags and casts through GameHud::UpdateAim. Any other slot is a plain button that
 * opens the spell book.
 */
#include "client/ui/hud/hotbar_tray.h"

#include "base/number_format.h"
#include "client/content/spell_catalog.h"
#include "client/kit/game_settings.h"
#include "client/kit/hud.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "client/ui/hud/hud_layout.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/controls/target_aim.h"
#include "platform/gui/event.h"

namespace Tessaril::Client {
namespace {

/// They stand at the left end of the row.
constexpr int PremiumSlots = Hotbar::Slots - Hotbar::FreeSlots;
constexpr float DisabledSlotOpacity = 0.45f;

Gui::Style Centered(int fontSize) {
    return BoldText(fontSize, Gui::Anchor::MiddleCenter);
}

void PaintCooldown(Rect rune, const SpellInfo& spell, float secondsLeft) {
    Gui::DrawTexture(rune, UiSkin::Circle(), {0.04f, 0.05f, 0.1f, 0.82f});
    // With 1 second left of a 4000 ms cooldown the share is 0.25. The divisor is at least 1
    // second, so a spell with no cooldown time cannot cause a division by zero.
    Hud::Cooldown(rune, Clamp01(secondsLeft / std::max(1.0f, spell.CooldownMs / 1000.0f)));
    UiSkin::FitLabel(rune, Number::Fixed(secondsLeft, secondsLeft < 1 ? 1 : 0), Centered(22), Colors::White);
}

void PaintSpell(Rect slot, const SpellInfo& spell, const HudPass& hud) {
    const PlayerState& player = hud.Player;
    const int cost = spell.CostAt(player.Stats.Level);
    // Too little mana changes only the look, as a running cooldown does; DrawSlot registers the
    // spell all the same.
    const bool tooDear = player.Stats.Mana < cost;
    const Rect rune = slot.Inset(0.13f * slot.Width);
    SpellBookPanel::DrawRune(rune, spell, tooDear, Centered(22));
    if (const float left = player.CooldownLeft(spell); left > 0) PaintCooldown(rune, spell, left);

    const Rect plate = Inside(slot, slot.Width / 2 - 15, slot.Height - 13, 30, 15);
    Gui::Fill(plate, {0.05f, 0.07f, 0.16f, 0.9f});
    UiSkin::FitLabel(plate, Text::Concat(cost), CountStyle(hud, 12, Gui::Anchor::MiddleCenter),
                     tooDear ? Color(1, 0.45f, 0.4f) : Color(0.6f, 0.78f, 1));
}

void PaintSlot(Rect slot, int index, const SpellInfo* spell, const HudPass& hud) {
    const PlayerState& player = hud.Player;
    const bool premiumSlot = Hotbar::IsPremiumSlot(index);
    Hud::Ring(slot, premiumSlot && player.Premium(), spell == nullptr);

    if (premiumSlot && !player.Premium()) {
        Gui::DrawTexture(Inside(slot, slot.Width / 2 - 14, 14, 28, 28), UiSkin::IconLock(), {1, 1, 1, 0.8f});
        Gui::OutlinedLabel(Inside(slot, 0, slot.Height - 24, slot.Width, 14), "Premium", Centered(10), UiSkin::Gold);
        // A locked slot stops here and gets neither a plus sign nor a number.
        return;
    }
    if (spell) {
        PaintSpell(slot, *spell, hud);
    } else {
        Gui::OutlinedLabel(slot, "+", Centered(22), {1, 1, 1, 0.3f});
    }
    // The number follows the slot's index, not its place on the screen, so the leftmost slot need
    // not be number 1.
    Hud::Badge(Inside(slot, -4, -4, 20, 20), Text::Concat(index + 1));
}

/// Rings and runes are plain textures, which the toolkit leaves bright while it is disabled: behind an open window the
/// slots fade as a whole, as the round buttons do, so that they do not look usable.
void PaintFadedWhenDisabled(Rect slot, int index, const SpellInfo* spell, const HudPass& hud) {
    // Has to be read before the next line, which forces the toolkit to enabled and would hide the
    // real state.
    const bool enabled = Gui::IsEnabled();
    const Gui::ForceEnabledScope uniform;
    const Gui::TintScope faded(Colors::White.WithAlpha(enabled ? 1 : DisabledSlotOpacity));
    PaintSlot(slot, index, spell, hud);
}

void DrawSlot(const HudPass& hud, TargetAim& aim, Rect slot, int index) {
    const SpellInfo* spell = CastableSpell(hud.Panels.Hotbar, index, hud.Player.Premium());
    if (Gui::IsRepaint()) PaintFadedWhenDisabled(slot, index, spell, hud);

    if (spell) {
        // Registered in every pass, not only when painting.
        aim.RegisterSpell(slot, *spell);
        // Gives the tutorial's spell step a slot to point at.
        hud.Panels.Tutorial.AnchorFirst(Tutorial::Step::Spell, slot);
    } else if (Sound::Button(slot)) {
        hud.Panels.SpellBook.Open = true;
    }
}

}  // namespace

void DrawHotbarTray(const HudPass& hud, TargetAim& aim) {
    if (!hud.Player.Info) return;

    const float k = GameSettings::SpellsScale();
    const float size = 66 * k;
    const float gap = 10 * k;
    const float pitch = size + gap;
    const float rowWidth = Hotbar::Slots * pitch - gap;
    // Keeps to the right but never starts left of HotbarLeft. At a scale of 1 the pitch is 76, and
    // the last slot has no gap after it, so five slots would take 5 * 76 - 10 = 370.
    const Rect row(std::max(HudLayout::HotbarLeft(), hud.Width - HudLayout::HotbarRightMargin() - 20 - rowWidth),
                   hud.Height - size - 18 * k, rowWidth, size);

    // Reports the tray as covered, so that the world knows of it, and returns the same rectangle.
    const Rect tray = hud.Ui(row.Inset(-14, -12));
    Hud::Panel(tray);
    // The line is 2 wide and centred in the gap between the premium slots and the free ones.
    Gui::Fill({row.X + PremiumSlots * pitch - gap / 2 - 1, tray.Y + 10, 2, tray.Height - 20},
              GoldLineColor.WithAlpha(0.55f));
    for (int index = 0; index < Hotbar::Slots; ++index) {
        // Rotates the row so that the last indices come first. With 6 slots, 2 of them premium,
        // index 0 would stand at position 2, and indices 4 and 5 at 0 and 1.
        const int position = (index + PremiumSlots) % Hotbar::Slots;
        DrawSlot(hud, aim, Inside(row, pitch * position, 0, size, size), index);
    }

    const FoodStatusPayload& food = hud.Player.Food();
    hud.Panels.Buffs.Draw({tray.X + 6, tray.Y - BuffBar::Height - 2},
                          {food.ItemDefId, food.BonusPercent, hud.Player.FoodSecondsLeft()}, hud.Ui);
}

const SpellInfo* CastableSpell(const Hotbar& hotbar, int slot, bool premium) {
    const std::optional<std::string_view> id = hotbar.Item(slot);
    // Null for an empty slot and for a premium slot without premium; callers must test for it
    // before using the spell.
    return id && (premium || !Hotbar::IsPremiumSlot(slot)) ? SpellCatalog::Get(*id) : nullptr;
}

}  // namespace Tessaril::Client
