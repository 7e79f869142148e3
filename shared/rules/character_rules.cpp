/*
 * Validates the choices made for a new character and computes hit points, mana and capacity from
 * class and level. The three figures share one linear formula, AtLevel, and differ only in base
 * and growth.
 */
#include "shared/rules/character_rules.h"

#include <algorithm>
#include <cstdint>

#include "base/text.h"
#include "base/unicode.h"

namespace Tessaril::Shared::CharacterRules {
namespace {

constexpr std::size_t MaxWords = 3;

bool IsCapitalisedWord(std::string_view word) {
    int letters = 0;
    // Next moves the offset past one code point, so letters counts characters, not bytes. An empty
    // word ends with 0 letters and is refused.
    for (std::size_t offset = 0; offset < word.size(); ++letters) {
        const char32_t c = Unicode::Next(word, offset);
        // The server classifies each UTF-16 unit alone, and half of a pair is no letter.
        if (Unicode::Utf16Units(c) > 1 || !(letters == 0 ? Unicode::IsUpper(c) : Unicode::IsLower(c))) return false;
    }
    return letters >= 2;
}

/// Wraps around like the server's 32-bit arithmetic.
int AtLevel(int base, int perLevel, int level) {
    // Level 1 gives the plain base; a base of 150 with 5 per level gives 195 at level 10. The
    // 64-bit step avoids signed overflow before the cast narrows the result.
    return static_cast<int>(base + perLevel * (std::int64_t{level} - 1));
}

}  // namespace

bool IsValidName(std::string_view name) {
    const int length = Text::Length(name);
    if (length < NameMinLength || length > NameMaxLength) return false;
    const auto words = Text::Split(name, ' ');
    return words.size() <= MaxWords && std::ranges::all_of(words, IsCapitalisedWord);
}

bool IsValidSex(std::string_view sex) {
    return sex == "male" || sex == "female";
}

bool IsSelectableClass(const ClassDefinition& cls) {
    return !cls.ParentClass;
}

int MaxHp(const ClassDefinition& cls, int level) {
    return AtLevel(BaseHp, cls.HpPerLevel, level);
}

int MaxMana(const ClassDefinition& cls, int level) {
    return AtLevel(BaseMana, cls.ManaPerLevel, level);
}

int Capacity(const ClassDefinition& cls, int level) {
    return AtLevel(BaseCapacity, cls.CapacityPerLevel, level);
}

}  // namespace Tessaril::Shared::CharacterRules
