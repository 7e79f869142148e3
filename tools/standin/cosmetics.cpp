/*
 * Decides which mounts, outfits and subclasses a player may take, and which sprite results.
 * Requests to ride or dress and changes of plan go through one check of the catalog, so they
 * follow the same rule.
 */
#include "tools/standin/cosmetics.h"

#include <algorithm>

#include "shared/protocol/spell_messages.h"
#include "shared/world/movement_rules.h"
#include "tools/standin/figures.h"

namespace Tessaril::StandIn::Cosmetics {
namespace {

bool MayUse(const Realm& realm, const Player& player, std::string_view kind, std::string_view id) {
    const CatalogEntry* entry = FindById(realm.Cosmetics, id);
    if (entry == nullptr || entry->Kind != kind) return false;
    // This comes before ownership: an entry that needs a plan is refused to a player without one,
    // even if bought. Otherwise owning it or having a plan that lists it is enough.
    if (entry->NeedsPlan && player.Plan == PremiumPlan::None) return false;
    return player.Owned.contains(entry->Key()) || std::ranges::count(entry->Plans, realm.PlanOf(player).Key) > 0;
}

}  // namespace

std::string Sprite(const Realm& realm, const Player& player) {
    const std::string base = Figures::BaseSprite(player);
    const CatalogEntry* outfit = FindById(realm.Cosmetics, player.Outfit);
    // An outfit shows only on the base sprite it was made for; on another the choice is kept but
    // the base is drawn.
    return outfit != nullptr && outfit->BaseSprite == base ? outfit->Sprite : base;
}

void SetPlan(const Realm& realm, Player& player, PremiumPlan plan) {
    // Set first, because the checks below read the new plan.
    player.Plan = plan;
    if (!MayUse(realm, player, CatalogEntry::MountKind, player.Mount)) player.Mount.clear();
    if (!MayUse(realm, player, CatalogEntry::OutfitKind, player.Outfit)) player.Outfit.clear();
}

void OnSetMount(Realm& realm, Player& player, PacketReader& r) {
    auto [ride, mount] = WorldMessages::ReadSetMount(r);
    if (mount.empty()) mount = MovementRules::DefaultMount;
    // Only riding is checked, so a player can always dismount.
    Require(!ride || MayUse(realm, player, CatalogEntry::MountKind, mount), "premium.required");
    player.Mount = ride ? mount : "";
}

void OnSetOutfit(Realm& realm, Player& player, PacketReader& r) {
    const std::string outfit = WorldMessages::ReadSetOutfit(r);
    Require(outfit.empty() || MayUse(realm, player, CatalogEntry::OutfitKind, outfit), "premium.required");
    player.Outfit = outfit;
}

void OnChooseSubclass(Realm& realm, Player& player, PacketReader& r) {
    const ClassDefinition* subclass = FindById(realm.Tables.Classes, SpellMessages::ReadChooseSubclass(r));
    Require(subclass != nullptr && Figures::MayBecome(player, *subclass), "character.invalid_class");
    player.Class = subclass;
}

}  // namespace Tessaril::StandIn::Cosmetics
