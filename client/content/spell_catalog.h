#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/content/spell_info.h"

/// The spells and classes of the content folders "Spells" and "Classes", read together on first use.
///
/// A malformed file raises the JSON reader's error from the lookup that read it; what came before it stays.
namespace Tessaril::Client::SpellCatalog {

/// Null for an unknown id. A definition stays valid for the whole run, also after `Clear`.
const SpellInfo* Get(std::string_view spellId);

/// The spells of the class and of its parent, by level and then by id. The list lasts until `Clear`.
const std::vector<const SpellInfo*>& ForClass(std::string_view classId);

/// The view lasts until `Clear`.
std::optional<std::string_view> ParentOf(std::string_view classId);

/// Whether `classes` holds the class or its parent. Grandparents do not count.
bool ListsClass(const std::vector<std::string>& classes, std::string_view classId);

/// The class id itself for an unknown class.
std::string SpriteFor(std::string_view classId);

/// The reach of the basic attack in tiles; 1 for an unknown class.
int AttackRange(std::string_view classId);

void Clear();

}  // namespace Tessaril::Client::SpellCatalog
