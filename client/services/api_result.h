#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/json.h"

namespace Tessaril::Client {

/// What one call to the account service came to.
struct ApiResult {
    static constexpr std::string_view NetworkErrorKey = "ui.common.error_network";

    /// The HTTP status; 0 when the service was not reached.
    std::int64_t Status = 0;
    /// Absent when the reply was empty or not JSON. Nothing has checked its shape.
    Json Body{};

    bool Ok() const { return Status >= 200 && Status <= 299; }

    /// The text key of the failure: the body's "error", else `NetworkErrorKey`. Does not look at `Ok`.
    std::string ErrorKey() const;
};

}  // namespace Tessaril::Client
