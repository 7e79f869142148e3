/*
 * Works on UTF-8 text by whole characters. `Unicode::Next` decodes the character at an offset and
 * moves the offset past it, which is why many loops here have no step of their own. Functions that
 * return a `string_view` give a part of the caller's text, which must outlive the result; those
 * that return a `string` build a new one.
 */
#include "base/text.h"

#include "base/unicode.h"

namespace Tessaril::Base::Text {
namespace {

// Each character maps to exactly one other, though the length in bytes may change; the reserved
// size is only a first estimate.
template <class Change>
std::string MapCharacters(std::string_view text, Change change) {
    std::string changed;
    changed.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) Unicode::Append(changed, change(Unicode::Next(text, offset)));
    return changed;
}

/// Compares two texts by the `key` of each character.
template <class Key>
int Compare(std::string_view a, std::string_view b, Key key) {
    std::size_t inA = 0;
    std::size_t inB = 0;
    while (inA < a.size() && inB < b.size()) {
        const char32_t left = key(Unicode::Next(a, inA));
        const char32_t right = key(Unicode::Next(b, inB));
        // The first difference decides, whatever the lengths.
        if (left != right) return left < right ? -1 : 1;
    }
    // When one text is the beginning of the other, the shorter sorts first; 0 means that both
    // ended together.
    return (inA < a.size() ? 1 : 0) - (inB < b.size() ? 1 : 0);
}

}  // namespace

int Length(std::string_view text) {
    int units = 0;
    // A character beyond U+FFFF counts as two units, a surrogate pair.
    for (std::size_t offset = 0; offset < text.size();) units += Unicode::Utf16Units(Unicode::Next(text, offset));
    return units;
}

std::string_view Left(std::string_view text, int units) {
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const int needed = Unicode::Utf16Units(Unicode::Next(text, offset));
        // A pair is never split: if one unit is left and the next character needs two, the result
        // is one unit short.
        if (needed > units) return text.substr(0, start);
        units -= needed;
    }
    return text;
}

std::string_view LeftBytes(std::string_view text, std::size_t bytes) {
    // Steps back to the start of the character that holds the first byte over the limit, and cuts
    // there. "aé" takes three bytes, so a limit of two leaves "a".
    return text.size() <= bytes ? text : text.substr(0, Unicode::Previous(text, bytes + 1));
}

bool IsValid(std::string_view bytes) {
    for (std::size_t offset = 0; offset < bytes.size();) {
        // U+FFFD may be properly written in the text, and decodes to the same value as a bad
        // sequence. This looks at the bytes before `Next` moves the offset.
        const bool spelledOut = bytes.substr(offset).starts_with("\uFFFD");
        if (Unicode::Next(bytes, offset) == Unicode::Replacement && !spelledOut) return false;
    }
    return true;
}

std::string Sanitize(std::string_view bytes) {
    std::string text;
    // Everything before this offset has been written. Valid stretches are appended in one piece,
    // when a replacement or the end is reached.
    std::size_t copied = 0;
    for (std::size_t offset = 0; offset < bytes.size();) {
        const std::size_t start = offset;
        // ASCII needs no decoding.
        if (static_cast<unsigned char>(bytes[offset]) < 0x80) {
            ++offset;
        } else if (Unicode::Next(bytes, offset) == Unicode::Replacement) {
            text.append(bytes.substr(copied, start - copied));
            Unicode::Append(text, Unicode::Replacement);
            copied = offset;
        }
    }
    text.append(bytes.substr(copied));
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

std::string_view TrimStart(std::string_view text) {
    while (!text.empty()) {
        std::size_t next = 0;
        if (!Unicode::IsWhiteSpace(Unicode::Next(text, next))) break;
        text.remove_prefix(next);
    }
    return text;
}

std::string_view TrimEnd(std::string_view text) {
    while (!text.empty()) {
        // Kept apart from `offset`, which `Next` moves to the end of the character; the cut
        // belongs at its start.
        const std::size_t last = Unicode::Previous(text, text.size());
        std::size_t offset = last;
        if (!Unicode::IsWhiteSpace(Unicode::Next(text, offset))) break;
        text = text.substr(0, last);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, Unicode::ToLower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, Unicode::ToUpper);
}

std::string ToSnakeCase(std::string_view name) {
    std::string snake;
    for (std::size_t offset = 0; offset < name.size();) {
        const char32_t character = Unicode::Next(name, offset);
        // "manaCost" gives "mana_cost". Every capital after the start gets its own underscore, so
        // "HPMax" gives "h_p_max".
        if (!snake.empty() && Unicode::IsUpper(character)) snake += '_';
        Unicode::Append(snake, Unicode::ToLower(character));
    }
    return snake;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Folds character by character during the comparison, without building converted copies.
    return Compare(a, b, Unicode::ToUpper) == 0;
}

// Moves U+E000 to U+FFFF past U+10FFFF, the last code point: U+E000 compares as 0x11E000.
int CompareOrdinal(std::string_view a, std::string_view b) {
    // In UTF-16 the surrogate pairs come before U+E000 to U+FFFF.
    return Compare(a, b, [](char32_t c) -> char32_t { return c >= 0xE000 && c <= 0xFFFF ? c + 0x110000 : c; });
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest after the last separator is always a piece, even if empty: "a,,b" gives "a", "" and
    // "b", and an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` is found at 0 and removes nothing, so the loop would never end. Replaced
    // text is not searched again: "aaa" with "aa" made "a" gives "aa".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    replaced.append(text);
    return replaced;
}

}  // namespace Tessaril::Base::Text
