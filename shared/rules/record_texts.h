/*
 * Normalises and checks record keys, and picks the name for a language. CleanKey only trims and
 * lowers, so it comes before IsKey, which refuses capitals.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "base/text.h"

/// The rules for keys and names that plans and catalogue entries have in common.
namespace Tessaril::Shared::RecordTexts {

inline constexpr int NameMaxLength = 40;

inline std::string CleanKey(std::string_view key) {
    return Text::ToLower(Text::Trim(key));
}

inline bool IsKey(std::string_view key, std::size_t maxLength) {
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    return key.size() >= 2 && key.size() <= maxLength && isLetter(key.front()) &&
           std::ranges::all_of(key, [&](char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; });
}

template <class Record>
const std::string& NameFor(const Record& record, std::string_view language) {
    // Prefixes match, so "en-US" reads as English; an empty language gets Portuguese. The
    // reference points into the record.
    if (language.starts_with("en")) return record.NameEn;
    return language.starts_with("es") ? record.NameEs : record.NamePt;
}

}  // namespace Tessaril::Shared::RecordTexts
