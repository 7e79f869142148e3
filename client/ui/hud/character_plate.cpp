/*
 * Paints the player's own figures in the top left corner, with the gold line under the plate. The
 * painting happens in repaints alone, straight from `PlayerState` and the player's entity, and the
 * experience bar is also a button in every pass. `LevelProgress` supplies the numbers for both the
 * bar and its toast, so they agree. The texts share `_text`, so each is drawn before the next is
 * filled in.
 */
#include "client/ui/hud/character_plate.h"

#include "client/content/l10n_numbers.h"
#include "client/kit/game_settings.h"
#include "client/kit/hud.h"
#include "client/kit/sound.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "client/ui/hud/entity_look.h"
#include "client/ui/notices.h"
#include "client/ui/player_state.h"
#include "client/world/world_view.h"
#include "platform/gui/event.h"
#include "shared/rules/premium_plans.h"

namespace Tessaril::Client {
namespace {

constexpr Rect Plate(8, 8, 340, 100);
// The bars are placed within `Plate`, so moving it moves them, and the tap area of `XpBar` with
// them.
constexpr Rect HealthBar = Inside(Plate, 102, 34, 226, 20);
constexpr Rect ManaBar = Inside(Plate, 102, 58, 226, 18);
constexpr Rect XpBar = Inside(Plate, 102, 80, 226, 16);

/// The experience within the current level.
struct LevelProgress {
    // With 1300 experience in a level from 1000 to 2000, `Into` is 300, `Span` 1000 and `Left`
    // 700. `Span` is at least 1, so that `Percent` can divide by it even when both bounds are
    // equal.
    explicit LevelProgress(const PlayerStats& stats)
        : Into(SaturatingSubtract(stats.Experience, stats.LevelStartXp)),
          Span(std::max<std::int64_t>(1, SaturatingSubtract(stats.NextLevelXp, stats.LevelStartXp))),
          Left(std::max<std::int64_t>(0, SaturatingSubtract(Span, Into))) {}

    /// Multiplied first, so that 29 of 100 is not a hair short of 29.
    int Percent() const {
        // Rounded down, so 999 of 1000 still reads 99. The clamp covers experience outside the
        // level's bounds.
        return Clamp(FloorToInt(100.0 * static_cast<double>(Into) / static_cast<double>(Span)), 0, 100);
    }

    // Members are initialized in the order of their declaration, and `Left` is computed from the
    // other two, so it has to stay last.
    std::int64_t Into;
    std::int64_t Span;
    std::int64_t Left;
};

std::string XpDetail(const PlayerStats& stats) {
    const LevelProgress xp(stats);
    // The level is widened before 1 is added, so the sum cannot overflow.
    return L10n::T("ui.xp.detail", L10n::Grouped(xp.Into), L10n::Grouped(xp.Span), L10n::Grouped(xp.Left),
                   std::int64_t{stats.Level} + 1, L10n::Grouped(stats.Experience));
}

Color StarColor(PremiumPlan plan) {
    // Expects a plan that the table holds, as the entry is read without a test; `DrawIdentity`
    // calls it for premium players only. A colour that does not parse becomes white.
    const Color badge = Color::ParseHtml(PremiumPlans::Get(plan)->BadgeColor).value_or(Colors::White);
    return Lerp(Colors::White, badge, 0.85f);
}

void DrawIdentity(const EntityView& self, const PlayerState& player) {
    const Skull skull = player.Pvp().Skull;
    Hud::Ring(Inside(Plate, 8, 8, 84, 84), skull != Skull::None);
    DrawPortrait(Inside(Plate, 24, 20, 52, 58), self);
    Hud::Badge(Inside(Plate, 6, 66, 28, 28), Text::Concat(player.Stats.Level));

    // Marks fill up from the right. The star comes first and moves the skull 24 units left, to
    // 282, so the name then has to end at 102 + 178 = 280 instead of 298.
    Rect mark = Inside(Plate, Plate.Width - 34, 8, 22, 22);
    // A second mark takes its room from the name.
    const float nameWidth = player.Premium() && skull != Skull::None ? 178 : 196;
    UiSkin::FitLabel(Inside(Plate, 102, 6, nameWidth, 24), self.Name, BoldText(17), UiSkin::TextLight);
    if (player.Premium()) {
        Gui::DrawTexture(mark, UiSkin::IconStar(), StarColor(player.Plan()));
        mark.X -= 24;
    }
    if (skull != Skull::None) Gui::DrawTexture(mark, UiSkin::IconSkull(), UiSkin::SkullColor(skull));
}

}  // namespace

void CharacterPlate::Draw(const HudPass& hud, Notices& notices) {
    hud.Ui(Plate);
    if (Gui::IsRepaint()) {
        Hud::Panel(Plate);
        DrawIdentity(hud.World.Self(), hud.Player);
        DrawBars(hud.Player);
        DrawGold(hud);
    }
    // Outside the repaint branch, because a tap arrives in another event.
    if (Sound::Button(XpBar)) notices.Toast(XpDetail(hud.Player.Stats));
}

void CharacterPlate::DrawBars(const PlayerState& player) {
    const PlayerStats& stats = player.Stats;
    const LevelProgress xp(stats);
    DrawFigureBar(HealthBar, Fraction(stats.Hp, stats.MaxHp), {0.86f, 0.2f, 0.22f},
                  _text.Concat(stats.Hp, "/", stats.MaxHp));
    DrawFigureBar(ManaBar, Fraction(stats.Mana, stats.MaxMana), {0.26f, 0.5f, 1},
                  _text.Concat(stats.Mana, "/", stats.MaxMana));
    DrawFigureBar(XpBar, Fraction(xp.Into, xp.Span), {1, 0.8f, 0.3f},
                  _text.Fill(L10n::T("ui.xp.bar"), xp.Percent(), L10n::Grouped(xp.Left)), 12);
}

void CharacterPlate::DrawGold(const HudPass& hud) {
    const std::int64_t gold = hud.Player.Stats.Gold;
    const Position tile = hud.World.Self().Tile;
    // The debug setting adds map, tile and ping to the same line. `_text` must not be filled again
    // before the label below has drawn it.
    const std::string_view line =
        GameSettings::ShowDebugLine()
            ? _text.Fill("{0}   ·   {1} ({2}, {3}, {4})   ·   {5} ms", gold, hud.World.MapId(), tile.X, tile.Y, tile.Z,
                         RoundToInt(hud.Player.PingMs))
            : _text.Concat(gold);
    // The offsets exceed the plate's height of 100, so this line lies beneath the panel.
    Gui::DrawTexture(Inside(Plate, 6, 104, 18, 18), UiSkin::SlotIcon(EquipmentSlotIcon::Coin));
    UiSkin::FitLabel(Inside(Plate, 28, 102, 460, 22), line, PlainText(15), UiSkin::TextLight);
}

}  // namespace Tessaril::Client
