/*
 * Answers two questions about a spell: the colour of its effect family, looked up in a small fixed
 * table, and its mana cost at a given level, worked out by the shared combat rules.
 */
#include "client/content/spell_info.h"

#include <string_view>
#include <utility>

#include "shared/formulas/combat_rules.h"

namespace Tessaril::Client {
namespace {

constexpr Color DefaultColor{0.45f, 0.75f, 1};

constexpr std::pair<std::string_view, Color> ColorOfEffect[] = {
    {"nature", {0.55f, 0.9f, 0.25f}}, {"shadow", {0.7f, 0.35f, 1}}, {"arrow", {0.85f, 0.75f, 0.55f}},
    {"slash", {1, 0.55f, 0.35f}},     {"holy", {1, 0.9f, 0.45f}},   {"area", {1, 0.6f, 0.3f}},
    {"heal", {0.45f, 1, 0.5f}},
};

}  // namespace

Base::Color SpellInfo::Color() const {
    for (const auto& [effect, color] : ColorOfEffect) {
        if (effect == Effect) return color;
    }
    // The default effect "projectile" has no entry and ends up here.
    return DefaultColor;
}

int SpellInfo::CostAt(int level) const {
    return CombatRules::SpellManaCost(ManaCost, MinLevel, level);
}

}  // namespace Tessaril::Client
