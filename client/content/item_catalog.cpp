/*
 * Reads the item records into a table by id on first use, and derives an item's name, shop
 * category, permitted classes and colour. The table holds only pointers; the definitions live
 * apart in a container that `Clear` leaves alone. A reload therefore adds new definitions beside
 * the old ones, and pointers already handed out stay valid.
 */
#include "client/content/item_catalog.h"

#include <algorithm>
#include <deque>

#include "base/string_map.h"
#include "client/content/content_records.h"
#include "client/content/l10n.h"
#include "client/content/spell_catalog.h"
#include "platform/app/run_state.h"
#include "shared/rules/catalog_entry.h"

namespace Tessaril::Client::ItemCatalog {
namespace {

// Indexed by the numeric value of `Rarity`, so the rows must keep the order of the enum. The first
// also serves values out of range.
constexpr std::array<Color, CatalogEntry::Rarities.size()> RarityColors{{
    {0.9f, 0.9f, 0.9f},
    {0.35f, 0.9f, 0.35f},
    {0.35f, 0.6f, 1},
    {0.75f, 0.45f, 1},
    {1, 0.6f, 0.15f},
    {1, 0.3f, 0.3f},
}};

constexpr std::string_view WeaponCategories[] = {"sword", "staff", "bow", "fist"};

/// What has been handed out, and so outlives `Clear`.
struct Kept {
    // Growing a deque at its end leaves earlier elements in place, which the pointers in `ById`
    // and those held by callers need.
    std::deque<ItemInfo> Definitions;
    StringSet UnknownIds;
};

ItemInfo ReadItem(const Json& json) {
    ItemInfo item;
    item.Id = json["id"].Required().String();
    item.NameKey = json["name"].String();
    // The field's initial value, "none", is the fallback.
    item.Slot = json["slot"].String(item.Slot);
    item.Rarity = ParseRarity(json["rarity"].String());
    item.Weight = json["weight"].Double();
    item.Type = json["type"].String();
    item.Consumable = item.Type == "consumable";
    item.Subtype = json["subtype"].String();
    item.RequiredLevel = json["requirements"]["level"].Int();
    item.SellPrice = json["sellPrice"].Int();
    // Without an array the list stays empty, which `ClassAllowed` takes as open to all.
    if (const Json classes = json["requirements"]["classes"]; classes.IsArray()) item.Classes = classes.Strings();
    if (const Json stats = json["baseStats"]; stats.IsObject()) {
        for (const auto& [name, value] : stats.Members()) item.Stats.push_back({name, value.Required().Double()});
    }
    return item;
}

struct Items {
    StringMap<const ItemInfo*> ById;

    void Load() {
        ForEachContentRecord("Items", [this](const Json& json) {
            const ItemInfo& item = RunState<Kept>().Definitions.emplace_back(ReadItem(json));
            // A later record with the same id takes over the entry; the earlier definition remains
            // for whoever holds it.
            ById[item.Id] = &item;
        });
    }
};

}  // namespace

const ItemInfo* Get(std::string_view id) {
    const auto* item = Lookup(RunState<LazyTable<Items>>().Get().ById, id);
    return item != nullptr ? *item : nullptr;
}

const std::string& Name(std::string_view id) {
    if (const ItemInfo* item = Get(id)) return L10n::T(item->NameKey);
    // The interned copy lets the reference outlive the caller's `id`.
    return Intern(RunState<Kept>().UnknownIds, id);
}

std::string_view Category(const ItemInfo& info) {
    if (info.Type == "weapon") {
        // A weapon of subtype "bow" gives "bow"; one of subtype "axe" is not in the list and gives
        // "weapon".
        const auto* family = std::ranges::find(WeaponCategories, info.Subtype);
        return family != std::end(WeaponCategories) ? *family : "weapon";
    }
    if (info.Type == "armor" || info.Type == "shield") return "armor";
    if (info.Type == "ring" || info.Type == "amulet") return "accessory";
    return info.Consumable ? "consumable" : "other";
}

bool ClassAllowed(const ItemInfo& info, std::optional<std::string_view> classId) {
    if (!classId || info.Classes.empty()) return true;
    // This consults the class table, so the call may load the spell catalogue and raise its
    // errors.
    return SpellCatalog::ListsClass(info.Classes, *classId);
}

Color RarityColor(Rarity rarity) {
    // A negative value turns into a huge index here, and so falls to the first row as well.
    const auto index = static_cast<std::size_t>(rarity);
    return RarityColors[index < RarityColors.size() ? index : 0];
}

Rarity ParseRarity(std::string_view text) {
    const auto& names = CatalogEntry::Rarities;
    const auto* name = std::ranges::find(names, text);
    // The position of the name is the enum's value: the third name gives value 2.
    return name != names.end() ? static_cast<Rarity>(name - names.begin()) : Rarity::Common;
}

void Clear() {
    RunState<LazyTable<Items>>().Clear();
}

}  // namespace Tessaril::Client::ItemCatalog
