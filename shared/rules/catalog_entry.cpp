/*
 * Brings the fields of a catalogue entry into canonical form and checks ids. Clamped repairs what
 * it can on a copy but rejects nothing, so callers test the result with ValidId.
 */
#include "shared/rules/catalog_entry.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/string_map.h"
#include "base/text.h"
#include "shared/rules/plan_benefits.h"
#include "shared/rules/record_texts.h"

namespace Tessaril::Shared {
namespace {

constexpr std::size_t IdMaxLength = 48;

// The match is exact, so a rarity of "Epic" falls back to "rare". The result views an argument and
// must be copied before that goes away.
std::string_view OneOf(std::span<const std::string_view> words, std::string_view word, std::string_view fallback) {
    return std::ranges::find(words, word) != words.end() ? word : fallback;
}

std::vector<std::string> CleanKeys(const std::vector<std::string>& keys) {
    std::vector<std::string> clean;
    StringSet seen;
    for (const std::string& raw : keys) {
        std::string key = RecordTexts::CleanKey(raw);
        // The set takes a copy before the key is moved, and a repeat fails to insert, so the first
        // occurrence keeps its place.
        if (!key.empty() && seen.insert(key).second) clean.push_back(std::move(key));
    }
    return clean;
}

}  // namespace

const std::string& CatalogEntry::NameFor(std::string_view language) const {
    return RecordTexts::NameFor(*this, language);
}

CatalogEntry CatalogEntry::Clamped() const {
    CatalogEntry entry = *this;
    // Any kind other than "outfit" becomes a mount.
    entry.Kind = IsOutfit() ? OutfitKind : MountKind;
    entry.Id = RecordTexts::CleanKey(Id);
    entry.Sprite = Base::Text::Trim(Sprite);
    // Needs the id cleaned above, as an entry without a sprite borrows it.
    if (entry.Sprite.empty()) entry.Sprite = entry.Id;
    entry.BaseSprite = IsOutfit() ? Base::Text::Trim(BaseSprite) : "";
    entry.Rarity = OneOf(Rarities, Rarity, "rare");
    entry.Unlock = OneOf(Unlocks, Unlock, "plan");
    entry.Plans = CleanKeys(Plans);
    for (std::string* name : {&entry.NamePt, &entry.NameEn, &entry.NameEs}) *name = Text(*name);
    return entry;
}

bool CatalogEntry::ValidId(std::string_view id) {
    return RecordTexts::IsKey(id, IdMaxLength);
}

std::string CatalogEntry::Text(std::string_view s) {
    return PlanBenefits::Text(s, RecordTexts::NameMaxLength);
}

}  // namespace Tessaril::Shared
