#pragma once

#include <string>
#include <string_view>

#include "base/fwd.h"

/// Single characters: UTF-8 coding, classes and culture-independent case.
namespace Tessaril::Base::Unicode {

inline constexpr char32_t Replacement = 0xFFFD;

/// Decodes the character at `offset` (which must lie inside `text`) and moves past it. Each longest invalid
/// sequence gives one `Replacement`.
char32_t Next(std::string_view text, std::size_t& offset);

/// The offset at which the character that ends at `offset` begins; 0 at the start.
std::size_t Previous(std::string_view text, std::size_t offset);

/// Appends a character as UTF-8; a surrogate or a value beyond Unicode becomes `Replacement`.
void Append(std::string& text, char32_t character);

constexpr int Utf16Units(char32_t character) {
    return character > 0xFFFF ? 2 : 1;
}

bool IsWhiteSpace(char32_t character);
bool IsControl(char32_t character);
bool IsLetter(char32_t character);
bool IsUpper(char32_t character);  ///< Category Lu.
bool IsLower(char32_t character);  ///< Category Ll.
bool IsDigit(char32_t character);  ///< Category Nd.

char32_t ToUpper(char32_t character);
char32_t ToLower(char32_t character);

}  // namespace Tessaril::Base::Unicode
