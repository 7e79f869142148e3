/*
 * Translates the state of the world and the player into the tutorial's terms: steps already done,
 * and hints that fit now. Completions are reported before the conditions that ask IsDone, so a
 * step finished in this pass counts at once.
 */
#include "client/ui/hud/tutorial_feed.h"

#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/controls/pointers.h"
#include "client/world/world_view.h"

namespace Tessaril::Client {
namespace {

/// In tiles.
constexpr int MonsterRange = 7;
constexpr double LowHealth = 0.6;

// At 100 maximum health, 59 asks for a potion and 61 does not. A maximum of zero, as before any
// stats arrive, never does.
bool NeedsPotion(const PlayerState& player) {
    const PlayerStats& stats = player.Stats;
    return stats.MaxHp > 0 && stats.Hp < LowHealth * stats.MaxHp && player.HealthPotions().First;
}

bool HasSpellReady(const Hotbar& hotbar, const PlayerState& player) {
    // Until the player info is known, every slot is looked at.
    const int usable = !player.Info || player.Premium() ? Hotbar::Slots : Hotbar::FreeSlots;
    for (int slot = 0; slot < usable; ++slot) {
        if (hotbar.Item(slot)) return true;
    }
    return false;
}

}  // namespace

void FeedTutorial(const HudPass& hud, float scale) {
    using enum Tutorial::Step;
    Tutorial& tutorial = hud.Panels.Tutorial;
    const WorldView& world = hud.World;
    if (!tutorial.Active()) return;

    tutorial.SeeTile(world.Self().Tile);
    const float joystickSize = 2 * MoveInput::Radius() / scale;
    tutorial.Anchor(Move, Rect::Around(FromTop(MoveInput::JoystickHome()) / scale, joystickSize, joystickSize));
    tutorial.Want(Move, true);

    if (world.HitsDealt() > 0) tutorial.Complete(Attack);
    const bool monsterNear = !world.InSafeZone() && world.MonsterNear(MonsterRange);
    tutorial.Want(Attack, monsterNear);
    tutorial.Want(Potion, NeedsPotion(hud.Player));
    // Waits for the first hit, so that the attack hint comes before the spell hint; the bag hint
    // likewise waits for looting.
    tutorial.Want(Spell, monsterNear && tutorial.IsDone(Attack) && HasSpellReady(hud.Panels.Hotbar, hud.Player));

    if (hud.Panels.Inventory.Open) tutorial.Complete(Bag);
    tutorial.Want(Bag, !monsterNear && tutorial.IsDone(Loot));
}

}  // namespace Tessaril::Client
