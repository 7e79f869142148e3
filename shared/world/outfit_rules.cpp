/*
 * Answers questions about outfits from the catalogue, which is asked again on each call, so
 * nothing is cached here. Definitions and sprites are handed out as copies that own their text.
 */
#include "shared/world/outfit_rules.h"

namespace Tessaril::Shared::OutfitRules {
namespace {

OutfitDefinition DefinitionOf(const CatalogEntry& outfit) {
    return {outfit.Id, outfit.BaseSprite, outfit.Sprite};
}

}  // namespace

std::vector<OutfitDefinition> All() {
    std::vector<OutfitDefinition> all;
    for (const auto& outfit : Catalog::Outfits()) all.push_back(DefinitionOf(*outfit));
    return all;
}

std::vector<OutfitDefinition> ForBase(std::string_view baseSprite) {
    std::vector<OutfitDefinition> fitting;
    for (const auto& outfit : Catalog::Outfits()) {
        // An exact match of the sheet's name; a sheet without outfits gives an empty list.
        if (outfit->BaseSprite == baseSprite) fitting.push_back(DefinitionOf(*outfit));
    }
    return fitting;
}

std::optional<OutfitDefinition> Find(std::string_view id) {
    const auto outfit = Catalog::OutfitEntry(id);
    if (!outfit) return std::nullopt;
    return DefinitionOf(*outfit);
}

std::string SpriteFor(std::string_view baseSprite, std::string_view outfitId) {
    const auto outfit = Catalog::OutfitEntry(outfitId);
    // An unknown outfit and one made for another sheet end alike: the character keeps its own
    // look.
    return outfit && outfit->BaseSprite == baseSprite ? outfit->Sprite : std::string(baseSprite);
}

std::string BaseSpriteOf(std::string_view sprite) {
    for (const auto& outfit : Catalog::Outfits()) {
        // The first match in catalogue order decides if two outfits share a sprite.
        if (outfit->Sprite == sprite) return outfit->BaseSprite;
    }
    return std::string(sprite);
}

bool IsSubscriptionOutfit(std::string_view outfitId) {
    const auto outfit = Catalog::OutfitEntry(outfitId);
    // An unknown id gives false rather than an error.
    return outfit && outfit->Unlock == "plan";
}

bool OutfitAllowed(std::string_view outfitId, PremiumPlan plan, const OwnedKeys& owned) {
    const auto outfit = Catalog::OutfitEntry(outfitId);
    // An unknown id is refused before plan or keys are considered.
    return outfit && Catalog::Allowed(*outfit, plan, owned);
}

}  // namespace Tessaril::Shared::OutfitRules
