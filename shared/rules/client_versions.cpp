/*
 * Parses dotted version text into numbers and compares versions by them, so that 1.10 ranks above
 * 1.9.
 */
#include "shared/rules/client_versions.h"

#include <array>

#include "base/number_format.h"
#include "base/text.h"

namespace Tessaril::Shared::ClientVersions {

std::optional<Version> TryParse(std::string_view text) {
    const auto pieces = Text::Split(text, '.');
    std::array<int, 4> numbers{};
    // Must precede the loop, which uses the piece's index to write into the array.
    if (pieces.size() > numbers.size()) return std::nullopt;

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto number = Number::ParseInt(Text::Trim(pieces[i]));
        if (!number || *number < 0) return std::nullopt;
        numbers[i] = *number;
    }
    Version version{numbers[0], numbers[1], numbers[2]};
    if (pieces.size() == numbers.size()) version.Revision = numbers[3];
    return version;
}

bool IsOlder(std::string_view current, std::string_view minimum) {
    const auto have = TryParse(current);
    const auto need = TryParse(minimum);
    return have && need && *have < *need;
}

}  // namespace Tessaril::Shared::ClientVersions
