#pragma once

#include <compare>
#include <optional>
#include <string_view>

namespace Tessaril::Shared::ClientVersions {

struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = 0;
    std::optional<int> Revision{};  ///< Without one, a version is lower than the same with any.

    friend auto operator<=>(const Version&, const Version&) = default;
};

/// One to four whole numbers joined by dots; a missing minor or build is 0.
std::optional<Version> TryParse(std::string_view text);

/// False when either is not a version.
bool IsOlder(std::string_view current, std::string_view minimum);

}  // namespace Tessaril::Shared::ClientVersions
