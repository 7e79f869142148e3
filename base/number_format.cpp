/*
 * Formats numbers from their shortest fixed-notation digits. Rounding is then done on the text
 * itself, not by arithmetic on the binary value, and trimming works on the rounded text.
 */
#include "base/number_format.h"

#include <array>
#include <cmath>

namespace Tessaril::Base::Number {
namespace {

template <class Real>
std::string ShortestOf(Real value) {
    std::array<char, 400> digits;  // The longest double takes 327 characters without an exponent.
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

/// Adds one to the last digit of an unsigned decimal.
void Increment(std::string& digits) {
    // Carries from right to left across the point: "9.9" turns into "0.0", and the insertion below
    // makes it "10.0".
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit == '.') continue;
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

template <class Real>
std::string FixedOf(Real value, int decimals) {
    if (!std::isfinite(value)) return ShortestOf(value);

    std::string digits = ShortestOf(std::abs(value));
    // A whole number gets a point so that the resize can pad it: 3 with two decimals goes from
    // "3." to "3.00".
    if (digits.find('.') == std::string::npos) digits += '.';
    // For 0.15 with one decimal this is index 3, the '5', so "0.1" is kept and raised to "0.2".
    const std::size_t firstDropped = digits.find('.') + 1 + static_cast<std::size_t>(decimals);
    const bool roundUp = firstDropped < digits.size() && digits[firstDropped] >= '5';
    // With no decimals the point goes as well.
    digits.resize(decimals == 0 ? firstDropped - 1 : firstDropped, '0');
    if (roundUp) Increment(digits);

    // The sign comes last, and only if a digit other than zero is left: -0.04 with one decimal
    // gives "0.0".
    if (value < 0 && digits.find_first_not_of("0.") != std::string::npos) digits.insert(0, 1, '-');
    return digits;
}

std::string WithoutTrailingZeros(std::string digits) {
    // Without a point the zeros count: "100" must stay.
    if (digits.find('.') == std::string::npos) return digits;
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.') digits.pop_back();
    return digits;
}

}  // namespace

std::string Grouped(std::int64_t value, char separator) {
    std::string digits = std::to_string(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    // Works from the right, so insertions never shift the positions still to come; `sign` prevents
    // "-,123".
    for (std::size_t at = digits.size(); at > sign + 3; at -= 3) digits.insert(at - 3, 1, separator);
    return digits;
}

std::string Fixed(double value, int decimals) {
    return FixedOf(value, decimals);
}

// Not widened to double, where 0.1f would read 0.10000000149011612.
std::string Fixed(float value, int decimals) {
    return FixedOf(value, decimals);
}

std::string Trimmed(double value, int decimals) {
    return WithoutTrailingZeros(FixedOf(value, decimals));
}

std::string Trimmed(float value, int decimals) {
    return WithoutTrailingZeros(FixedOf(value, decimals));
}

std::string Shortest(double value) {
    return ShortestOf(value);
}

std::string Shortest(float value) {
    return ShortestOf(value);
}

}  // namespace Tessaril::Base::Number
