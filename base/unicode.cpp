/*
 * Decodes UTF-8 by checking byte ranges, and leaves encoding, character classes and case to
 * utf8proc. Next turns bad bytes into Replacement instead of failing, and Previous steps back by
 * running Next again from a likely start. The class tests go through Category, though IsWhiteSpace
 * first picks out some control characters itself.
 */
#include "base/unicode.h"

#include <array>
#include <cstdint>

#include <utf8proc.h>

namespace Tessaril::Base::Unicode {
namespace {

utf8proc_category_t Category(char32_t character) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(character));
}

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    // Bytes 0x80 to 0xBF cannot lead, 0xC0 and 0xC1 could only begin overlong forms, and leads
    // above 0xF4 would pass U+10FFFF. The offset has already moved by one, so a loop over bad
    // bytes still ends.
    if (lead < 0xC2 || lead > 0xF4) return Replacement;

    // The range of the second byte rules out overlong forms, surrogates and values beyond U+10FFFF.
    int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the payload of the lead: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes. E2 82 AC starts as 2, becomes 0x82 and ends as 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i, ++offset) {
        if (offset == text.size()) return Replacement;
        const auto byte = static_cast<unsigned char>(text[offset]);
        // The byte that does not fit is left unread, as it may begin the next character: E2 41
        // gives Replacement, then 'A'.
        if (byte < lowest || byte > highest) return Replacement;
        character = character << 6 | (byte & 0x3F);
        lowest = 0x80;
        highest = 0xBF;
    }
    return character;
}

std::size_t Previous(std::string_view text, std::size_t offset) {
    if (offset == 0) return 0;
    std::size_t start = offset - 1;
    while (start > 0 && offset - start < 4 && IsContinuation(text[start])) --start;

    // Decoding from the candidate shows whether it reaches offset: for 61 80 with offset 2, start
    // is 0 but Next ends at 1, so the result is 1.
    std::size_t end = start;
    Next(text, end);
    return end >= offset ? start : offset - 1;  // A stray continuation byte stands alone.
}

void Append(std::string& text, char32_t character) {
    if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) character = Replacement;
    std::array<utf8proc_uint8_t, 4> bytes{};
    const auto count = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
    text.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(count));
}

bool IsWhiteSpace(char32_t character) {
    // These are control characters by category, so the test below would miss them.
    if ((character >= '\t' && character <= '\r') || character == 0x85) return true;
    const auto category = Category(character);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsControl(char32_t character) {
    return Category(character) == UTF8PROC_CATEGORY_CC;
}

bool IsLetter(char32_t character) {
    const auto category = Category(character);
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsUpper(char32_t character) {
    return Category(character) == UTF8PROC_CATEGORY_LU;
}

bool IsLower(char32_t character) {
    return Category(character) == UTF8PROC_CATEGORY_LL;
}

bool IsDigit(char32_t character) {
    return Category(character) == UTF8PROC_CATEGORY_ND;
}

// The dotless and dotted i of Turkish change case only in that language, and "ß" has no one-letter capital.
char32_t ToUpper(char32_t character) {
    if (character == U'ı' || character == U'ß') return character;
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
}

char32_t ToLower(char32_t character) {
    if (character == U'İ') return character;
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(character)));
}

}  // namespace Tessaril::Base::Unicode
