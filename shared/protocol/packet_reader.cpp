/*
 * Decodes a received body front to back. Each read ends in `Take`, which checks the remaining
 * length and then moves the one shared position, so fields must be read in exactly the order they
 * were written. Multi-byte numbers arrive little-endian.
 */
#include "shared/protocol/packet_reader.h"

#include <fmt/core.h>

#include "base/text.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared {

PacketReader::PacketReader(BodyView body) : _body(body) {
    // Checked before `ReadUInt16`, because the error text of `Require` names an opcode that is not
    // known yet.
    if (body.size() < sizeof _opcode) throw PacketFormatException("Pacote sem opcode.");
    _opcode = Shared::Opcode{ReadUInt16()};
}

std::uint8_t PacketReader::ReadByte() {
    return Take(1).front();
}

bool PacketReader::ReadBool() {
    return ReadByte() != 0;
}

std::uint16_t PacketReader::ReadUInt16() {
    return Wire::FromLittleEndian<std::uint16_t>(Take(2));
}

std::int32_t PacketReader::ReadInt32() {
    return static_cast<std::int32_t>(Wire::FromLittleEndian<std::uint32_t>(Take(4)));
}

std::int64_t PacketReader::ReadInt64() {
    return static_cast<std::int64_t>(Wire::FromLittleEndian<std::uint64_t>(Take(8)));
}

Guid PacketReader::ReadGuid() {
    Guid swapped;
    std::ranges::copy(Take(swapped.Octets.size()), swapped.Octets.begin());
    return Wire::SwapGuidFields(swapped);
}

std::string PacketReader::ReadString() {
    return Text::Sanitize(AsText(Take(ReadUInt16())));
}

void PacketReader::Require(std::size_t count) const {
    // `_position` never passes the body's size, so `Remaining()` cannot wrap below zero.
    if (count <= Remaining()) return;
    throw PacketFormatException(
        fmt::format("Pacote {} truncado: precisava de {} bytes, restam {}.", ToString(_opcode), count, Remaining()));
}

BodyView PacketReader::Take(std::size_t count) {
    Require(count);
    const BodyView taken = _body.subspan(_position, count);
    _position += count;
    return taken;
}

}  // namespace Tessaril::Shared
