/*
 * Tests a character against an item's requirements and stops at the first failure, so the result
 * says nothing about the later ones.
 */
#include "shared/rules/equip_rules.h"

#include <algorithm>

#include "base/string_map.h"

namespace Tessaril::Shared::EquipRules {

EquipCheck CanUse(const ItemDefinition& item, std::string_view classId, std::optional<std::string_view> subclassId,
                  int level, const std::map<AttributeType, int>& attributes) {
    const ItemRequirements& needs = item.Requirements;
    if (needs.Level > level) return EquipCheck::LevelTooLow;

    // An absent subclass equals no id, so it needs no test of its own.
    const auto isOwnClass = [&](std::string_view id) { return id == classId || id == subclassId; };
    // An empty class list leaves the item open to every class.
    if (!needs.Classes.empty() && std::ranges::none_of(needs.Classes, isOwnClass)) return EquipCheck::WrongClass;

    for (const auto& [attribute, minimum] : needs.Attributes) {
        const int* value = Lookup(attributes, attribute);
        if ((value != nullptr ? *value : 0) < minimum) return EquipCheck::AttributeTooLow;
    }
    return EquipCheck::Ok;
}

}  // namespace Tessaril::Shared::EquipRules
