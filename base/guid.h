#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/fwd.h"

namespace Tessaril::Base {

struct Guid {
    /// In the order of the text form.
    std::array<std::uint8_t, 16> Octets{};

    static Guid New();

    /// "00112233-4455-6677-8899-aabbccddeeff", in either case.
    static std::optional<Guid> Parse(std::string_view text);

    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

}  // namespace Tessaril::Base
