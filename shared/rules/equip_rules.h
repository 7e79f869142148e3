#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "shared/definitions/item_definition.h"

namespace Tessaril::Shared {

enum class EquipCheck : std::int32_t { Ok, LevelTooLow, WrongClass, AttributeTooLow };

namespace EquipRules {

/// The first requirement that fails, of level, class and attributes. A missing attribute counts as 0.
EquipCheck CanUse(const ItemDefinition& item, std::string_view classId, std::optional<std::string_view> subclassId,
                  int level, const std::map<AttributeType, int>& attributes);

}  // namespace EquipRules
}  // namespace Tessaril::Shared
