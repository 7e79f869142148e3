// What the collection knows, remembers and offers; collection_panel.cpp draws it.

#include "base/text.h"
#include "client/content/content_store.h"
#include "client/content/l10n.h"
#include "client/ui/collection/collection_panel.h"
#include "client/ui/trade/plan_text.h"
#include "client/world/entities/entity_view.h"
#include "platform/storage/preferences.h"
#include "shared/protocol/world_messages.h"
#include "shared/rules/premium_plans.h"
#include "shared/world/movement_rules.h"
#include "shared/world/outfit_rules.h"

namespace Tessaril::Client {
namespace {

// One key holds the mount choice whatever the player's sprite, whereas outfits get a key for each
// base sprite.
constexpr std::string_view MountKey = "mount_choice";
constexpr int RowFacingEast = 2;

// A base sprite "knight" gives "outfit_choice_knight", so each class remembers its own outfit and
// never asks for one picked for another class.
std::string OutfitKey(std::string_view baseSprite) {
    return Text::Concat("outfit_choice_", baseSprite);
}

CollectionPanel::Lock LockOfKeys(std::string_view tagKey, std::string_view textKey) {
    return {L10n::T(tagKey), L10n::T(textKey)};
}

/// Names the plans that grant the entry; none when there are no such plans.
std::optional<CollectionPanel::Lock> LockOfPlans(const CatalogEntry& entry) {
    std::vector<std::string> names;
    for (const PlanBenefits& plan : Catalog::PlansFor(entry))
        names.emplace_back(PlanText::Name(static_cast<PremiumPlan>(plan.Id)));
    // With one plan its name serves as the tag; with several the tag is the general premium one,
    // and the text lists them all, separated by commas.
    if (names.empty()) return std::nullopt;
    return CollectionPanel::Lock{names.size() == 1 ? names.front() : L10n::T("ui.collection.tag_premium"),
                                 L10n::T("ui.collection.lock_plans", Text::Join(names, ", "))};
}

}  // namespace

std::string CollectionPanel::SelectedMount() {
    // SetSelectedMount stores the id as given; only reading passes it through MountOrDefault, so
    // callers should read the choice here and not from the preferences.
    return MovementRules::MountOrDefault(Preferences::GetString(MountKey));
}

void CollectionPanel::SetSelectedMount(std::string_view id) {
    Preferences::SetString(MountKey, id);
}

std::string_view CollectionPanel::EntryName(const CatalogEntry& entry) {
    // All calls share this buffer, so the method must stay on one thread.
    static Text::Buffer key;
    return L10n::NameOf(entry, key.Concat(entry.Kind, ".", entry.Id, ".name"), entry.Id);
}

bool CollectionPanel::Visible(const CatalogEntry& entry, PremiumPlan plan) const {
    // An archived entry, or one kept out of the collection, still shows to a player who may use
    // it.
    return (!entry.Archived && entry.InCollection) || Catalog::Allowed(entry, plan, Owned);
}

std::optional<CollectionPanel::Lock> CollectionPanel::LockOf(const CatalogEntry& entry, PremiumPlan plan) const {
    if (Catalog::Allowed(entry, plan, Owned)) return std::nullopt;

    const bool mount = entry.IsMount();
    // Reached only when the entry is not allowed, so an owned entry here lacks a plan, not the
    // unlock. This must come before the quest case, or a finished quest would be named as the
    // thing still to do.
    if (Owned.contains(entry.Key()) || (plan == PremiumPlan::None && !entry.Plans.empty() && entry.NeedsPlan)) {
        return LockOfKeys("ui.collection.tag_premium",
                          mount ? "ui.collection.lock_mount_premium" : "ui.collection.lock_outfit_premium");
    }
    if (entry.Unlock == "quest") {
        return LockOfKeys("ui.collection.tag_quest",
                          mount ? "ui.collection.lock_mount_quest" : "ui.collection.lock_outfit_quest");
    }
    if (entry.Unlock == "plan") {
        // When no plan grants the entry there is nothing to name, and it falls through to the
        // event text.
        if (std::optional<Lock> lock = LockOfPlans(entry)) return lock;
    }
    return LockOfKeys("ui.collection.tag_event", "ui.collection.lock_event");
}

bool CollectionPanel::Stocked(PremiumPlan plan, std::string_view spriteId) const {
    // Compares what the offers depend on, except the selected mount, which is why Choose drops the
    // shelf itself. Whatever else the Stock methods come to read must be added here, in Shelf and
    // in Restock, or the cards will show old data.
    return _shelf && _shelf->Tab == Tab && _shelf->Plan == plan && _shelf->Sprite == spriteId &&
           _shelf->Owned == Owned && _shelf->Catalog == Catalog::Revision() &&
           _shelf->Plans == PremiumPlans::Revision() && _shelf->Content == ContentStore::Revision() &&
           _shelf->Locale == L10n::Locale();
}

void CollectionPanel::Restock(PremiumPlan plan, std::string_view spriteId) {
    _offers.clear();
    if (Tab == OutfitsTab) {
        StockOutfits(plan, spriteId);
    } else {
        StockMounts(plan);
    }
    // The values follow the field order of Shelf. The three revisions go into fields of one type,
    // so swapping two of them would still compile and make Stocked compare the wrong ones.
    _shelf = {Tab,
              plan,
              std::string(spriteId),
              Owned,
              Catalog::Revision(),
              PremiumPlans::Revision(),
              ContentStore::Revision(),
              L10n::Locale()};
}

void CollectionPanel::StockMounts(PremiumPlan plan) {
    const std::string selected = SelectedMount();
    for (const std::string& id : Catalog::MountIds()) {
        Catalog::EntryRef mount = Catalog::Mount(id);
        if (!Visible(*mount, plan)) continue;
        // The reference is used before the next emplace_back, which may move the elements. An
        // offer can be both chosen and locked, since the stored mount is not checked against the
        // plan.
        Offer& offer = _offers.emplace_back(Offer{mount, std::string(EntryName(*mount)),
                                                  EntityView::Frame(mount->Sprite, RowFacingEast),
                                                  mount->Id == selected, LockOf(*mount, plan)});
        if (offer.Locked) offer.Locked->DevRequest = WorldMessages::SetMount(true, mount->Id);
    }
}

void CollectionPanel::StockOutfits(PremiumPlan plan, std::string_view spriteId) {
    // The sprite may already be that of an outfit, so its base decides which class's outfits are
    // listed.
    const std::string base = OutfitRules::BaseSpriteOf(spriteId);
    // The class's own look comes first.
    _offers.push_back({nullptr, L10n::T("ui.collection.class_outfit"), EntityView::Frame(base), base == spriteId});
    for (const Catalog::EntryRef& outfit : Catalog::Outfits()) {
        if (outfit->BaseSprite != base || !Visible(*outfit, plan)) continue;
        Offer& offer =
            _offers.emplace_back(Offer{outfit, std::string(EntryName(*outfit)), EntityView::Frame(outfit->Sprite),
                                       outfit->Sprite == spriteId, LockOf(*outfit, plan)});
        if (offer.Locked) offer.Locked->DevRequest = WorldMessages::SetOutfit(outfit->Id);
    }
}

void CollectionPanel::ConfirmOutfit(std::string_view spriteId) {
    if (!_pendingOutfit) return;
    const std::string base = OutfitRules::BaseSpriteOf(spriteId);
    // Until the sprite matches, the choice stays pending: a request that the server ignores is
    // never stored, and a later choice simply replaces it.
    if (OutfitRules::SpriteFor(base, *_pendingOutfit) != spriteId) return;
    Preferences::SetString(OutfitKey(base), *_pendingOutfit);
    _pendingOutfit.reset();
}

void CollectionPanel::RestoreOutfit(std::string_view spriteId, const SendFunction& send) {
    const std::string base = OutfitRules::BaseSpriteOf(spriteId);
    const std::string outfit = Preferences::GetString(OutfitKey(base));
    // Sprites are compared because the sprite is all that tells what the player wears. Nothing
    // becomes pending here, as the preference already holds this outfit.
    if (OutfitRules::SpriteFor(base, outfit) != spriteId) send(WorldMessages::SetOutfit(outfit));
}

}  // namespace Tessaril::Client
