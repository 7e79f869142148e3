#pragma once

#include <cstdint>
#include <string>

#include "base/number_format.h"
#include "client/content/l10n.h"

namespace Tessaril::Client::L10n {

/// "1,500" in English; "1.500" in Portuguese and Spanish, where a comma would make it one and a half.
inline std::string Grouped(std::int64_t value) {
    return Number::Grouped(value, Locale().starts_with("en") ? ',' : '.');
}

}  // namespace Tessaril::Client::L10n
