#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fwd.h"

/// Whole texts, in UTF-8. Lengths and cuts count UTF-16 units, as the server does.
namespace Tessaril::Base::Text {

/// The length in UTF-16 units.
int Length(std::string_view text);

/// The longest beginning of at most `units` UTF-16 units that splits no character.
std::string_view Left(std::string_view text, int units);

/// The longest beginning of at most `bytes` bytes that splits no character.
std::string_view LeftBytes(std::string_view text, std::size_t bytes);

/// Whether the bytes are well-formed UTF-8.
bool IsValid(std::string_view bytes);

/// Valid UTF-8 from any bytes: each invalid sequence becomes U+FFFD.
std::string Sanitize(std::string_view bytes);

std::string_view WithoutByteOrderMark(std::string_view text);

/// Without Unicode white space at either end.
std::string_view Trim(std::string_view text);
std::string_view TrimStart(std::string_view text);
std::string_view TrimEnd(std::string_view text);

/// Empty, or white space only.
bool IsBlank(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// "PvpFree" gives "pvp_free".
std::string ToSnakeCase(std::string_view name);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Order by UTF-16 unit: negative, zero or positive.
int CompareOrdinal(std::string_view a, std::string_view b);

struct OrdinalLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareOrdinal(a, b) < 0; }
};

/// The pieces between separators, empty ones included: "" gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string Replace(std::string_view text, std::string_view from, std::string_view to);

template <class Range>
std::string Join(const Range& pieces, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const auto& piece : pieces) {
        joined.append(before).append(piece);
        before = separator;
    }
    return joined;
}

}  // namespace Tessaril::Base::Text
