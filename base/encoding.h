#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

namespace Tessaril::Base {

/// Lower-case hexadecimal digits.
std::string ToHex(ByteSpan bytes);
std::optional<Bytes> FromHex(std::string_view text);

std::string ToBase64(ByteSpan bytes);
std::optional<Bytes> FromBase64(std::string_view text);

/// The SHA-256 digest, in lower-case hexadecimal.
std::string Sha256Hex(ByteSpan bytes);

}  // namespace Tessaril::Base
