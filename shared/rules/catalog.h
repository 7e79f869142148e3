#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shared/rules/catalog_entry.h"
#include "shared/rules/plan_benefits.h"

namespace Tessaril::Shared {

/// The `CatalogEntry::Key` of everything that a player owns.
using OwnedKeys = std::set<std::string, std::less<>>;

/// The process-wide table of mounts and outfits: the built-in entries, with the server's merged over them.
namespace Catalog {

/// An entry of some table, or null. It keeps its values when the table is replaced.
using EntryRef = std::shared_ptr<const CatalogEntry>;

/// The lists are in catalogue order: by `Sort`, then by `Id`.
struct Table {
    std::vector<EntryRef> Entries;
    std::map<std::string, EntryRef, std::less<>> ByKey;
    std::vector<std::string> MountIds;
    std::vector<EntryRef> Outfits;
};

inline constexpr std::array<std::string_view, 3> AllPaid{"crescente", "meia", "cheia"};

CatalogEntry Mount(std::string_view id, int sort, std::string_view rarity, std::vector<std::string> plans,
                   std::string_view unlock);
/// An epic outfit granted by every paid plan.
CatalogEntry Outfit(std::string_view id, std::string_view baseSprite, std::string_view sprite, int sort);

std::vector<CatalogEntry> Defaults();
std::optional<CatalogEntry> DefaultFor(std::string_view kind, std::string_view id);

/// Cleans the overrides, drops the invalid ones and lays the rest over the built-in entries; the last of a key wins.
Table Build(const std::vector<CatalogEntry>& overrides);

void Apply(const std::vector<CatalogEntry>& entries);
void Reset();

/// Grows with each replacement of the table, for what is made from it and kept.
std::uint64_t Revision();

/// Copies of all entries.
std::vector<CatalogEntry> Current();

/// The table's own lists, valid until it is replaced: copy one to keep it longer.
const std::vector<std::string>& MountIds();
const std::vector<EntryRef>& Outfits();

EntryRef Find(std::string_view kind, std::string_view id);
EntryRef Mount(std::string_view id);
EntryRef OutfitEntry(std::string_view id);

/// Whether the entry is owned or granted by the plan, and the plan is active where one is needed.
bool Allowed(const CatalogEntry& entry, PremiumPlan plan, const OwnedKeys& owned = {});

/// The plans that grant the entry and are not archived, in display order.
std::vector<PlanBenefits> PlansFor(const CatalogEntry& entry);

}  // namespace Catalog
}  // namespace Tessaril::Shared
