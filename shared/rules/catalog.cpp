/*
 * Keeps one table of mounts and outfits for the process and answers lookups and permission
 * questions from it. Build lays cleaned overrides over the built-in entries in a keyed map, then
 * derives the ordered lists from that map. Apply puts the result in place and raises the revision,
 * by which holders of derived data can tell that theirs is stale. Allowed and PlansFor weigh a
 * single entry against plans, and Allowed against ownership too.
 */
#include "shared/rules/catalog.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "base/string_map.h"
#include "base/text_fill.h"
#include "shared/rules/premium_plans.h"

namespace Tessaril::Shared::Catalog {
namespace {

/// Each class has one built-in outfit, in a version for its male sheet and one for its female sheet.
constexpr std::pair<std::string_view, std::string_view> OutfitOfClass[] = {
    {"paladin", "lunar_lua_cheia_paladin"}, {"necromancer", "lunar_corvo_necromancer"},
    {"monk", "lunar_peregrino_monk"},       {"druid", "lunar_galhada_druid"},
    {"archer", "lunar_lobo_archer"},        {"mage", "lunar_mariposa_mage"},
    {"warrior", "lunar_crescente_warrior"},
};

// Built from the defaults on first use, so lookups work before any Apply. Apply assigns through
// the returned reference.
Table& CurrentTable() {
    static Table table = Build({});
    return table;
}

// Stays 0 until the first Apply, since building the default table does not count as a replacement.
std::uint64_t& TableRevision() {
    static std::uint64_t revision = 0;
    return revision;
}

/// An entry's key without allocating, as windows ask on every frame. Valid until the next call.
std::string_view KeyOf(std::string_view kind, std::string_view id) {
    // Each thread has its own buffer, so threads do not overwrite each other's keys. The text must
    // match CatalogEntry::Key, for example "mount:mount_lobo_lunar", or lookups find nothing.
    thread_local Text::Buffer buffer;
    return buffer.Concat(kind, ":", id);
}

std::vector<std::string> PaidPlans() {
    return {AllPaid.begin(), AllPaid.end()};
}

// A mount is excused from the base sprite check because Clamped empties that field for it.
bool HasValidIds(const CatalogEntry& entry) {
    return CatalogEntry::ValidId(entry.Id) && CatalogEntry::ValidId(entry.Sprite) &&
           (entry.IsMount() || CatalogEntry::ValidId(entry.BaseSprite));
}

// An entry with an empty plan list is granted by no plan and can be used only through ownership.
bool Grants(std::string_view planKey, const CatalogEntry& entry) {
    return std::ranges::find(entry.Plans, planKey) != entry.Plans.end();
}

}  // namespace

CatalogEntry Mount(std::string_view id, int sort, std::string_view rarity, std::vector<std::string> plans,
                   std::string_view unlock) {
    // Kind and NeedsPlan keep their defaults, so the result is a mount that requires an active
    // plan, even when it is unlocked by a quest.
    CatalogEntry mount;
    mount.Id = id;
    mount.Sprite = id;
    mount.Rarity = rarity;
    mount.Sort = sort;
    mount.Plans = std::move(plans);
    mount.Unlock = unlock;
    return mount;
}

CatalogEntry Outfit(std::string_view id, std::string_view baseSprite, std::string_view sprite, int sort) {
    CatalogEntry outfit;
    outfit.Kind = CatalogEntry::OutfitKind;
    outfit.Id = id;
    outfit.Sprite = sprite;
    outfit.BaseSprite = baseSprite;
    outfit.Rarity = "epic";
    outfit.Sort = sort;
    outfit.Plans = PaidPlans();
    return outfit;
}

std::vector<CatalogEntry> Defaults() {
    std::vector<CatalogEntry> entries{
        Mount("mount_lobo_lunar", 1, "rare", PaidPlans(), "plan"),
        Mount("mount_cervo_prata", 2, "epic", {"cheia"}, "plan"),
        Mount("mount_javali_brumas", 3, "epic", {}, "quest"),
        Mount("mount_pantera_poente", 4, "epic", {}, "quest"),
    };
    for (const auto& [classSprite, id] : OutfitOfClass) {
        for (const std::string_view sex : {"", "_f"}) {
            // For "mage" and "_f" this gives the sheet "mage_f", the id "lunar_mariposa_mage_f"
            // and the sprite "mage_f_lunar".
            const std::string sheet = Text::Concat(classSprite, sex);
            entries.push_back(Outfit(Text::Concat(id, sex), sheet, sheet + "_lunar", 1));
        }
    }
    return entries;
}

// Searches the built-in entries and not the current table, so it returns the original values even
// while an override is in force.
std::optional<CatalogEntry> DefaultFor(std::string_view kind, std::string_view id) {
    for (const CatalogEntry& entry : Defaults()) {
        if (entry.Kind == kind && entry.Id == id) return entry;
    }
    return std::nullopt;
}

Table Build(const std::vector<CatalogEntry>& overrides) {
    Table table;
    const auto store = [&table](const CatalogEntry& raw) {
        // Clamping comes first so that the check and the key both use the canonical id.
        const auto entry = std::make_shared<const CatalogEntry>(raw.Clamped());
        if (HasValidIds(*entry)) table.ByKey[entry->Key()] = entry;
    };
    // Defaults go in before the overrides, so an override with the same key replaces the whole
    // entry, not single fields. An invalid override is skipped and leaves the built-in one
    // standing.
    std::ranges::for_each(Defaults(), store);
    std::ranges::for_each(overrides, store);

    // Listing from the finished map keeps replaced entries out.
    for (const auto& [key, entry] : table.ByKey) table.Entries.push_back(entry);
    // Kind settles ties between a mount and an outfit with the same id. No two entries share both,
    // so the order is fully determined.
    std::ranges::sort(table.Entries, {}, [](const EntryRef& e) { return std::tie(e->Sort, e->Id, e->Kind); });

    // Runs after the sort so that both lists inherit its order. Archived entries are kept in them.
    for (const EntryRef& entry : table.Entries) {
        if (entry->IsMount()) table.MountIds.push_back(entry->Id);
        if (entry->IsOutfit()) table.Outfits.push_back(entry);
    }
    return table;
}

void Apply(const std::vector<CatalogEntry>& entries) {
    // Build finishes before the assignment, so an exception inside it leaves the old table and its
    // revision in place.
    CurrentTable() = Build(entries);
    ++TableRevision();
}

// Counts as a replacement too: the revision rises and does not return to 0.
void Reset() {
    Apply({});
}

std::uint64_t Revision() {
    return TableRevision();
}

std::vector<CatalogEntry> Current() {
    std::vector<CatalogEntry> entries;
    for (const EntryRef& entry : CurrentTable().Entries) entries.push_back(*entry);
    return entries;
}

const std::vector<std::string>& MountIds() {
    return CurrentTable().MountIds;
}

const std::vector<EntryRef>& Outfits() {
    return CurrentTable().Outfits;
}

EntryRef Find(std::string_view kind, std::string_view id) {
    const EntryRef* entry = Lookup(CurrentTable().ByKey, KeyOf(kind, id));
    return entry != nullptr ? *entry : nullptr;
}

EntryRef Mount(std::string_view id) {
    return Find(CatalogEntry::MountKind, id);
}

EntryRef OutfitEntry(std::string_view id) {
    return Find(CatalogEntry::OutfitKind, id);
}

bool Allowed(const CatalogEntry& entry, PremiumPlan plan, const OwnedKeys& owned) {
    // This test precedes ownership. With the built-in "mount_javali_brumas", which no plan grants,
    // an owner without a plan is refused, and a subscriber who does not own it is refused below.
    if (entry.NeedsPlan && plan == PremiumPlan::None) return false;
    return owned.contains(KeyOf(entry.Kind, entry.Id)) || Grants(PremiumPlans::Key(plan), entry);
}

std::vector<PlanBenefits> PlansFor(const CatalogEntry& entry) {
    // A copy, so erasing from it leaves the shared plans alone, and the remaining ones keep their
    // order.
    std::vector<PlanBenefits> plans = PremiumPlans::Current();
    std::erase_if(plans, [&entry](const PlanBenefits& plan) { return plan.Archived || !Grants(plan.Key, entry); });
    return plans;
}

}  // namespace Tessaril::Shared::Catalog
