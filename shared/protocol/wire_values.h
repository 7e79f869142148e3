#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/guid.h"
#include "base/numbers.h"

/// How values are fitted into the fields of a message.
namespace Tessaril::Shared::Wire {

template <typename Unsigned>
constexpr std::array<std::uint8_t, sizeof(Unsigned)> ToLittleEndian(Unsigned value) {
    std::array<std::uint8_t, sizeof(Unsigned)> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

/// `bytes` must hold at least one `Unsigned`.
template <typename Unsigned>
constexpr Unsigned FromLittleEndian(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i) value |= std::uint64_t{bytes[i]} << (8 * i);
    return static_cast<Unsigned>(value);
}

/// A GUID travels with its first three fields little-endian. The same swap leads there and back.
constexpr Guid SwapGuidFields(Guid guid) {
    const auto octets = guid.Octets.begin();
    std::reverse(octets, octets + 4);
    std::reverse(octets + 4, octets + 6);
    std::reverse(octets + 6, octets + 8);
    return guid;
}

constexpr std::uint8_t Low8(int value) {
    return static_cast<std::uint8_t>(value);
}

constexpr std::uint16_t Low16(int value) {
    return static_cast<std::uint16_t>(value);
}

constexpr std::uint16_t Clamp16(int value) {
    return Saturate<std::uint16_t>(value);
}

/// As many leading entries as a one-byte count can announce.
template <typename List>
constexpr auto First255(const List& entries) {
    return std::span(entries).first(std::min<std::size_t>(entries.size(), UINT8_MAX));
}

}  // namespace Tessaril::Shared::Wire
