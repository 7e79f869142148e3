/*
 * Lays round buttons from the top right corner leftwards, and opens a panel, toggles the chat or
 * sends a mount request when one is pressed. Each call of next takes the following place, so the
 * order of the calls is the order on screen. The events and mount buttons may be absent and come
 * last, so they never shift the five before them.
 */
#include "client/ui/hud/top_buttons.h"

#include <algorithm>

#include "client/kit/hud.h"
#include "client/kit/ui_skin.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/world_view.h"
#include "shared/world/movement_rules.h"

namespace Tessaril::Client {
namespace {

bool TopButton(Rect rect, const Texture& icon, bool highlighted, std::string_view badge = {}) {
    return Hud::RoundButton(rect, icon, {.Highlighted = highlighted, .Badge = badge, .IconScale = 0.55f});
}

void DrawMountButton(const HudPass& hud, Rect rect, bool mounted) {
    if (!TopButton(rect, UiSkin::IconMount(), mounted)) return;
    const std::string chosen = CollectionPanel::SelectedMount();
    const bool allowed = MovementRules::MountAllowed(chosen, hud.Player.Plan(), hud.Panels.Collection.Owned);
    // A choice that the plan or the collection does not allow is replaced by the default mount in
    // the request.
    hud.Send(WorldMessages::SetMount(!mounted, allowed ? chosen : MovementRules::DefaultMount));
}

}  // namespace

void DrawTopButtons(const HudPass& hud) {
    Panels& panels = hud.Panels;
    float left = hud.Width - 4;
    const auto next = [&] {
        // On a width of 1280 the first button starts at 1214 and the second at 1152, with 8 units
        // between them.
        left -= 62;
        return hud.Ui({left, 8, 54, 54});
    };

    if (Hud::RoundButton(next(), UiSkin::IconMenu(), {.Badge = BadgeCount(panels.Support.Unread), .IconScale = 0.5f})) {
        panels.MenuOpen = true;
    }

    const Rect bag = next();
    panels.Tutorial.Anchor(Tutorial::Step::Bag, bag);
    if (TopButton(bag, UiSkin::IconBag(), panels.Inventory.Open)) panels.Inventory.Open = true;

    if (TopButton(next(), UiSkin::IconBook(), panels.SpellBook.Open)) panels.SpellBook.Open = true;

    if (TopButton(next(), UiSkin::IconChat(), panels.Chat.Typing(), BadgeCount(panels.Chat.Unread()))) {
        panels.Chat.Toggle();
    }

    const bool questReady = std::ranges::any_of(panels.Quests.Quests, &QuestView::Ready);
    if (TopButton(next(), UiSkin::IconScroll(), panels.Journal.Open, questReady ? "!" : "")) panels.Journal.Open = true;

    // The empty test comes first, so that without events no place is used up.
    if (!panels.Events.Events().empty() &&
        TopButton(next(), UiSkin::IconStar(), panels.Events.Open, panels.Events.AnyOpen() ? "!" : "")) {
        panels.Events.Open = true;
    }

    const bool mounted = !hud.World.Self().Mount.empty();
    // A mounted player keeps the button even without a plan, or they could not dismount with it.
    if (mounted || hud.Player.Plan() != PremiumPlan::None) DrawMountButton(hud, next(), mounted);
}

}  // namespace Tessaril::Client
