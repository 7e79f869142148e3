#include "base/guid.h"

#include <algorithm>
#include <random>

#include "base/encoding.h"
#include "base/text.h"

namespace Tessaril::Base {
namespace {

constexpr std::array<std::size_t, 4> DashPlaces{8, 13, 18, 23};
constexpr std::size_t TextLength = 36;

}  // namespace

Guid Guid::New() {
    std::random_device entropy;
    Guid guid;
    for (std::uint8_t& octet : guid.Octets) octet = static_cast<std::uint8_t>(entropy());
    guid.Octets[6] = (guid.Octets[6] & 0x0F) | 0x40;  // Version 4: random.
    guid.Octets[8] = (guid.Octets[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() != TextLength) return std::nullopt;
    if (!std::ranges::all_of(DashPlaces, [text](std::size_t at) { return text[at] == '-'; })) return std::nullopt;

    Guid guid;
    const std::optional<Bytes> octets = FromHex(Text::Replace(text, "-", ""));
    if (!octets || octets->size() != guid.Octets.size()) return std::nullopt;
    std::ranges::copy(*octets, guid.Octets.begin());
    return guid;
}

std::string Guid::ToString() const {
    std::string text = ToHex(Octets);
    for (const std::size_t at : DashPlaces) text.insert(at, 1, '-');
    return text;
}

}  // namespace Tessaril::Base
