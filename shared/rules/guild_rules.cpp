/*
 * Converts guild ranks to and from their text keys and tidies raw names and tags. Both cleaners
 * normalise first and judge the result, so the length limits apply to the text that is handed
 * back, and bad input gives an empty optional rather than an error.
 */
#include "shared/rules/guild_rules.h"

#include <algorithm>

#include "base/text.h"
#include "base/unicode.h"

namespace Tessaril::Shared::GuildRules {
namespace {

bool IsAllLetters(std::string_view word) {
    for (std::size_t offset = 0; offset < word.size();) {
        const char32_t c = Unicode::Next(word, offset);
        // The server classifies each UTF-16 unit alone, and half of a pair is no letter.
        if (Unicode::Utf16Units(c) > 1 || !Unicode::IsLetter(c)) return false;
    }
    return true;
}

}  // namespace

std::string_view RankKey(GuildRank rank) {
    if (rank == GuildRank::Leader) return "leader";
    return rank == GuildRank::Vice ? "vice" : "member";
}

GuildRank ParseRank(std::string_view key) {
    if (key == "leader") return GuildRank::Leader;
    return key == "vice" ? GuildRank::Vice : GuildRank::Member;
}

std::optional<std::string> CleanName(std::string_view raw) {
    auto words = Text::Split(raw, ' ');
    // Runs of spaces leave empty words; dropping them turns "  Red   Fox " into "Red Fox".
    std::erase(words, "");
    std::string name = Text::Join(words, " ");

    const int length = Text::Length(name);
    if (length < NameMin || length > NameMax || !std::ranges::all_of(words, IsAllLetters)) return std::nullopt;
    return name;
}

std::optional<std::string> CleanTag(std::string_view raw) {
    std::string tag = Text::ToUpper(Text::Trim(raw));
    // An empty tag passes this test and is refused by the length check. Capitals are single bytes,
    // so the byte size is the letter count.
    const bool capitals = std::ranges::all_of(tag, [](char c) { return c >= 'A' && c <= 'Z'; });
    if (!capitals || std::ssize(tag) < TagMin || std::ssize(tag) > TagMax) return std::nullopt;
    return tag;
}

}  // namespace Tessaril::Shared::GuildRules
