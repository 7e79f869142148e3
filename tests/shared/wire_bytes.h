#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace Tessaril::Shared {

/// Bytes from a listing of hexadecimal pairs and 'quoted' text. Blanks outside the quotes only group the fields.
inline Bytes Hex(std::string_view listing) {
    Bytes bytes;
    bool quoted = false;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        if (listing[i] == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            bytes.push_back(static_cast<std::uint8_t>(listing[i]));
        } else if (listing[i] != ' ') {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(listing.substr(i++, 2)), nullptr, 16)));
        }
    }
    return bytes;
}

inline Bytes Copy(ByteSpan view) {
    return {view.begin(), view.end()};
}

/// The text of the `Error` that `action` raises, or "no error". Any other error passes through.
template <typename Error, typename Action>
std::string ErrorText(Action action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace Tessaril::Shared
