#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

#include "base/fwd.h"

namespace Tessaril::Base {

/// The nearest whole number, the even one on a tie. (Nothing here changes the processor's rounding mode.)
template <std::floating_point T>
T RoundHalfEven(T value) {
    return std::rint(value);
}

/// Converts to an integer type, stopping at its limits. A real is cut towards zero; not-a-number gives 0.
template <std::integral To, class From>
constexpr To Saturate(From value) {
    constexpr To Lowest = std::numeric_limits<To>::min();
    constexpr To Highest = std::numeric_limits<To>::max();
    if constexpr (std::floating_point<From>) {
        if (value >= static_cast<From>(Highest)) return Highest;
        if (value > static_cast<From>(Lowest)) return static_cast<To>(value);
        return value < 0 ? Lowest : To{0};
    } else {
        if (std::cmp_greater(value, Highest)) return Highest;
        return std::cmp_less(value, Lowest) ? Lowest : static_cast<To>(value);
    }
}

/// Half to even, saturating; likewise `FloorToInt` and `CeilToInt`.
template <std::integral To = int, std::floating_point From>
To RoundToInt(From value) {
    return Saturate<To>(RoundHalfEven(value));
}

template <std::integral To = int, std::floating_point From>
To FloorToInt(From value) {
    return Saturate<To>(std::floor(value));
}

template <std::integral To = int, std::floating_point From>
To CeilToInt(From value) {
    return Saturate<To>(std::ceil(value));
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingSubtract(T a, std::type_identity_t<T> b) {
    T difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b > 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b) {
    T product{};
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

/// Division that rounds down, for a positive divisor.
template <std::signed_integral T>
constexpr T FloorDivide(T value, std::type_identity_t<T> divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// Unlike `std::clamp`, defined for every input: `low` wins when the limits cross or the value is not a number.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return std::max(low, std::min(value, high));
}

template <std::floating_point T>
constexpr T Clamp01(T value) {
    return Clamp<T>(value, 0, 1);
}

/// From `a` to `b` as `t` goes from 0 to 1; `t` is clamped.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// `from` moved at most `step` towards `to`.
constexpr float MoveTowards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}

}  // namespace Tessaril::Base
