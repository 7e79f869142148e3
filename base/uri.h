#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/fwd.h"

namespace Tessaril::Base::Uri {

/// Percent-encodes everything but ASCII letters, digits and "-._~".
std::string Escape(std::string_view text);

/// The scheme in lower case, or empty when the text has none.
std::string Scheme(std::string_view url);

/// The host of an absolute URL in lower case, an IPv6 address without its brackets.
std::optional<std::string> Host(std::string_view url);

}  // namespace Tessaril::Base::Uri
