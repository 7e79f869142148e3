#pragma once

#include <string_view>

#include "shared/definitions/class_definition.h"

namespace Tessaril::Shared::CharacterRules {

inline constexpr int NameMinLength = 3;
inline constexpr int NameMaxLength = 20;
inline constexpr int StartingAttributeValue = 10;
inline constexpr int BaseHp = 150;
inline constexpr int BaseMana = 50;
inline constexpr int BaseCapacity = 400;

/// What `IsValidName` accepts besides the length, for those who validate with a Unicode regular expression.
inline constexpr std::string_view NamePattern = R"(^\p{Lu}\p{Ll}+( \p{Lu}\p{Ll}+){0,2}$)";

/// One to three capitalised words of two letters or more, in any script, with single spaces between them.
bool IsValidName(std::string_view name);
bool IsValidSex(std::string_view sex);

/// Subclasses cannot be chosen at creation.
bool IsSelectableClass(const ClassDefinition& cls);

int MaxHp(const ClassDefinition& cls, int level);
int MaxMana(const ClassDefinition& cls, int level);
int Capacity(const ClassDefinition& cls, int level);

}  // namespace Tessaril::Shared::CharacterRules
