#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/rules/catalog.h"

namespace Tessaril::Shared {

/// An outfit replaces the character sheet `BaseSprite` with `Sprite`.
struct OutfitDefinition {
    std::string Id;
    std::string BaseSprite;
    std::string Sprite;

    friend bool operator==(const OutfitDefinition&, const OutfitDefinition&) = default;
};

namespace OutfitRules {

inline constexpr std::string_view LunarMothMage = "lunar_mariposa_mage";
inline constexpr std::string_view LunarMothMageF = "lunar_mariposa_mage_f";
inline constexpr std::string_view LunarCrescentWarrior = "lunar_crescente_warrior";
inline constexpr std::string_view LunarCrescentWarriorF = "lunar_crescente_warrior_f";
inline constexpr std::string_view LunarWolfArcher = "lunar_lobo_archer";
inline constexpr std::string_view LunarWolfArcherF = "lunar_lobo_archer_f";
inline constexpr std::string_view LunarAntlerDruid = "lunar_galhada_druid";
inline constexpr std::string_view LunarAntlerDruidF = "lunar_galhada_druid_f";
inline constexpr std::string_view LunarPilgrimMonk = "lunar_peregrino_monk";
inline constexpr std::string_view LunarPilgrimMonkF = "lunar_peregrino_monk_f";
inline constexpr std::string_view LunarRavenNecromancer = "lunar_corvo_necromancer";
inline constexpr std::string_view LunarRavenNecromancerF = "lunar_corvo_necromancer_f";
inline constexpr std::string_view LunarFullLumoPaladin = "lunar_lua_cheia_paladin";
inline constexpr std::string_view LunarFullLumoPaladinF = "lunar_lua_cheia_paladin_f";

/// Every outfit in catalogue order, archived ones included.
std::vector<OutfitDefinition> All();
std::vector<OutfitDefinition> ForBase(std::string_view baseSprite);
std::optional<OutfitDefinition> Find(std::string_view id);

/// The outfit's sheet when it is made for `baseSprite`, else `baseSprite` itself.
std::string SpriteFor(std::string_view baseSprite, std::string_view outfitId);

/// The sheet that an outfit's `sprite` replaces; `sprite` itself when it is no outfit's.
std::string BaseSpriteOf(std::string_view sprite);

bool IsSubscriptionOutfit(std::string_view outfitId);
bool OutfitAllowed(std::string_view outfitId, PremiumPlan plan, const OwnedKeys& owned = {});

}  // namespace OutfitRules
}  // namespace Tessaril::Shared
