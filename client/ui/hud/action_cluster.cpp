/*
 * Draws the round buttons in the bottom right corner and acts on their presses in the same call.
 * `ButtonAt` places each one relative to the attack button, and `CaptionedButton` draws it and
 * reports a press, which becomes an item message, a change of target or a looting call. The attack
 * button is the exception: its result is dropped and its rectangle goes to `aim`. Buttons with a
 * tutorial step also tell the tutorial where they are.
 */
#include "client/ui/hud/action_cluster.h"

#include "client/content/l10n.h"
#include "client/kit/game_settings.h"
#include "client/kit/hud.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window_text.h"
#include "client/ui/hud/hud_layout.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/controls/target_aim.h"
#include "client/world/world_view.h"
#include "platform/gui/scopes.h"

namespace Tessaril::Client {
namespace {

// From the attack button's centre at joystick scale 1: 175, 215, 255, 295 and 282 degrees, with y downwards.
constexpr Vec2 PotionPlace = Vec2(-0.9961947f, 0.08715581f) * 126;
// Neighbours on this ring are 40 degrees apart, so their centres lie 2 * 126 * sin(20°) ≈ 86 units
// apart and buttons of 78 do not touch.
constexpr Vec2 ManaPlace = Vec2(-0.81915206f, -0.57357645f) * 126;
constexpr Vec2 SwitchPlace = Vec2(-0.25881904f, -0.9659258f) * 126;
constexpr Vec2 EatPlace = Vec2(0.42261824f, -0.9063078f) * 126;
constexpr Vec2 LootPlace = Vec2(0.20791166f, -0.9781476f) * 205;

Rect ButtonAt(const HudPass& hud, Vec2 place, float size = 78) {
    // Margin, offset and size share one scale, so the cluster grows out of the corner without
    // changing its shape. At scale 1 the attack button of 132 ends 92 - 66 = 26 units from both
    // edges.
    const float k = GameSettings::JoystickScale();
    const Vec2 attackCenter(hud.Width - 92 * k, hud.Height - 92 * k);
    return hud.Ui(Rect::Around(attackCenter + place * k, size * k, size * k));
}

bool CaptionedButton(Rect rect, const Texture& icon, std::string_view captionKey, Hud::RoundButtonLook look = {},
                     int fontSize = 11) {
    // `look` keeps just the address of this local, so it must not be used after the return.
    const Gui::Style style = BoldText(fontSize, Gui::Anchor::MiddleCenter).WithWrap(false);
    look.Caption = L10n::T(captionKey);
    look.CaptionStyle = &style;
    return Hud::RoundButton(rect, icon, look);
}

/// True when a press used an item.
bool SupplyButton(const HudPass& hud, Rect rect, const Texture& icon, std::string_view captionKey, const Supply& supply,
                  bool badgeLeft) {
    const Gui::EnabledScope inStock(supply.First.has_value());
    // The button stands first in the `&&`, so it is drawn in every pass, while `UseFirst`, which
    // sends, runs only on a press.
    return CaptionedButton(rect, icon, captionKey, {.Badge = BadgeCount(supply.Quantity), .BadgeLeft = badgeLeft}) &&
           UseFirst(supply, hud.Send);
}

void DrawAttackButton(const HudPass& hud, TargetAim& aim) {
    const Rect rect = ButtonAt(hud, {}, 132);
    const bool engaged = hud.World.HasLiveTarget() || aim.IsHeld(nullptr);
    CaptionedButton(rect, UiSkin::IconSword(), "ui.game.attack",
                    {.Highlighted = engaged, .Glow = {1, 0.4f, 0.3f}, .IconScale = 0.42f}, 15);
    aim.RegisterAttack(rect);
    hud.Panels.Tutorial.Anchor(Tutorial::Step::Attack, rect);
}

void DrawLootButton(const HudPass& hud) {
    const int corpses = HudLayout::LootableCorpses(hud.World);
    // `BattleList` reads the same count to leave room for this button.
    if (corpses <= 0) return;

    Tutorial& tutorial = hud.Panels.Tutorial;
    const Rect rect = ButtonAt(hud, LootPlace);
    tutorial.Anchor(Tutorial::Step::Loot, rect);
    tutorial.Want(Tutorial::Step::Loot, true);
    if (CaptionedButton(rect, UiSkin::IconBag(), "loot.button",
                        {.Highlighted = true, .Glow = {1, 0.85f, 0.35f}, .Badge = BadgeCount(corpses)})) {
        hud.World.LootNearby();
        tutorial.Complete(Tutorial::Step::Loot);
    }
}

}  // namespace

void DrawActionCluster(const HudPass& hud, TargetAim& aim) {
    const PlayerState& player = hud.Player;
    DrawAttackButton(hud, aim);

    const Rect potion = ButtonAt(hud, PotionPlace);
    hud.Panels.Tutorial.Anchor(Tutorial::Step::Potion, potion);
    // The step completes only when an item was there to use, not on a bare press.
    if (SupplyButton(hud, potion, UiSkin::IconPotion(), "ui.inventory.potion", player.HealthPotions(), true)) {
        hud.Panels.Tutorial.Complete(Tutorial::Step::Potion);
    }
    SupplyButton(hud, ButtonAt(hud, ManaPlace), UiSkin::IconManaPotion(), "ui.inventory.mana_potion",
                 player.ManaPotions(), true);
    if (CaptionedButton(ButtonAt(hud, SwitchPlace), UiSkin::IconTarget(), "ui.target.switch")) hud.World.CycleTarget();
    SupplyButton(hud, ButtonAt(hud, EatPlace), UiSkin::SlotIcon(EquipmentSlotIcon::Food), "ui.inventory.eat",
                 player.Foods(), false);

    DrawLootButton(hud);
}

bool UseFirst(const Supply& supply, const SendFunction& send) {
    // The result tells that a request went out, not that the server granted it; the supply itself
    // is left unchanged.
    if (supply.First) send(ItemMessages::UseItem(*supply.First));
    return supply.First.has_value();
}

}  // namespace Tessaril::Client
