// What the collection knows and remembers; collection_panel.cpp draws it.

#include "base/text.h"
#include "client/content/l10n.h"
#include "client/ui/collection/collection_panel.h"
#include "client/ui/trade/plan_text.h"
#include "platform/storage/preferences.h"
#include "shared/protocol/world_messages.h"
#include "shared/world/movement_rules.h"
#include "shared/world/outfit_rules.h"

namespace Tessaril::Client {
namespace {

constexpr std::string_view MountKey = "mount_choice";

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
    if (names.empty()) return std::nullopt;
    return CollectionPanel::Lock{names.size() == 1 ? names.front() : L10n::T("ui.collection.tag_premium"),
                                 L10n::T("ui.collection.lock_plans", Text::Join(names, ", "))};
}

}  // namespace

std::string CollectionPanel::SelectedMount() {
    return MovementRules::MountOrDefault(Preferences::GetString(MountKey));
}

void CollectionPanel::SetSelectedMount(std::string_view id) {
    Preferences::SetString(MountKey, id);
}

std::string CollectionPanel::EntryName(const CatalogEntry& entry) {
    if (const std::string& name = entry.NameFor(L10n::Locale()); !name.empty()) return name;
    const std::string key = Text::Concat(entry.Kind, ".", entry.Id, ".name");
    if (const std::string& text = L10n::T(key); text != key) return text;
    return entry.NamePt.empty() ? entry.Id : entry.NamePt;
}

bool CollectionPanel::Visible(const CatalogEntry& entry, PremiumPlan plan) const {
    return (!entry.Archived && entry.InCollection) || Catalog::Allowed(entry, plan, Owned);
}

std::optional<CollectionPanel::Lock> CollectionPanel::LockOf(const CatalogEntry& entry, PremiumPlan plan) const {
    if (Catalog::Allowed(entry, plan, Owned)) return std::nullopt;

    const bool mount = entry.IsMount();
    if (Owned.contains(entry.Key()) || (plan == PremiumPlan::None && !entry.Plans.empty() && entry.NeedsPlan)) {
        return LockOfKeys("ui.collection.tag_premium",
                          mount ? "ui.collection.lock_mount_premium" : "ui.collection.lock_outfit_premium");
    }
    if (entry.Unlock == "quest") {
        return LockOfKeys("ui.collection.tag_quest",
                          mount ? "ui.collection.lock_mount_quest" : "ui.collection.lock_outfit_quest");
    }
    if (entry.Unlock == "plan") {
        if (std::optional<Lock> lock = LockOfPlans(entry)) return lock;
    }
    return LockOfKeys("ui.collection.tag_event", "ui.collection.lock_event");
}

void CollectionPanel::ConfirmOutfit(std::string_view spriteId) {
    if (!_pendingOutfit) return;
    const std::string base = OutfitRules::BaseSpriteOf(spriteId);
    if (OutfitRules::SpriteFor(base, *_pendingOutfit) != spriteId) return;
    Preferences::SetString(OutfitKey(base), *_pendingOutfit);
    _pendingOutfit.reset();
}

void CollectionPanel::RestoreOutfit(std::string_view spriteId, const SendFunction& send) {
    const std::string base = OutfitRules::BaseSpriteOf(spriteId);
    const std::string outfit = Preferences::GetString(OutfitKey(base));
    if (OutfitRules::SpriteFor(base, outfit) != spriteId) send(WorldMessages::SetOutfit(outfit));
}

}  // namespace Tessaril::Client
