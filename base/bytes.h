#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/fwd.h"

namespace Tessaril::Base {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The same bytes as characters, unchecked: text from outside goes through `Text::Sanitize`.
inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace Tessaril::Base
