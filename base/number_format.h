#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/fwd.h"

/// Numbers to and from text, the same on every device. Shown decimals round half away from zero, as read in the
/// number's shortest form: 0.15 shows as "0.2".
namespace Tessaril::Base::Number {

/// The pattern "N0": "1,234,567".
std::string Grouped(std::int64_t value, char separator = ',');

/// The patterns "0" and "0.0": always `decimals` decimals.
std::string Fixed(double value, int decimals);
std::string Fixed(float value, int decimals);

/// The pattern "0.#": at most `decimals` decimals, without trailing zeros.
std::string Trimmed(double value, int decimals);
std::string Trimmed(float value, int decimals);

/// The shortest decimal form that reads back as the same number.
std::string Shortest(double value);
std::string Shortest(float value);

/// Digits after an optional "-", and nothing else; none when the type cannot hold the number.
template <std::integral T = int>
std::optional<T> ParseInt(std::string_view text) {
    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace Tessaril::Base::Number
