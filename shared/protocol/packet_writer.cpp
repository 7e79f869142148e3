/*
 * Builds a frame in one growing buffer: the constructor sets aside the length slot and writes the
 * opcode, each write appends through `Append`, and `ToArray` fills in the length last, once it is
 * known. Nothing in the bytes names a field, so the order of the calls is the format.
 */
#include "shared/protocol/packet_writer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/errors.h"
#include "base/text.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared {

PacketWriter::PacketWriter(Opcode opcode, std::size_t initialCapacity) {
    _buffer.reserve(std::max(initialCapacity, HeaderSize + sizeof opcode));
    _buffer.resize(HeaderSize);
    WriteUInt16(static_cast<std::uint16_t>(opcode));
}

PacketWriter& PacketWriter::WriteByte(std::uint8_t value) {
    return Append(Wire::ToLittleEndian(value));
}

PacketWriter& PacketWriter::WriteBool(bool value) {
    return WriteByte(value ? 1 : 0);
}

PacketWriter& PacketWriter::WriteUInt16(std::uint16_t value) {
    return Append(Wire::ToLittleEndian(value));
}

PacketWriter& PacketWriter::WriteInt32(std::int32_t value) {
    return Append(Wire::ToLittleEndian(static_cast<std::uint32_t>(value)));
}

PacketWriter& PacketWriter::WriteInt64(std::int64_t value) {
    return Append(Wire::ToLittleEndian(static_cast<std::uint64_t>(value)));
}

PacketWriter& PacketWriter::WriteGuid(const Guid& value) {
    return Append(Wire::SwapGuidFields(value).Octets);
}

PacketWriter& PacketWriter::WriteString(std::string_view value) {
    // The size is checked after the repair, since U+FFFD takes three bytes in UTF-8 and can make
    // the text longer than it was.
    if (!Text::IsValid(value)) return WriteString(Text::Sanitize(value));
    if (value.size() > UINT16_MAX) throw ArgumentOutOfRangeError("value", "String grande demais para o pacote.");
    return WriteUInt16(static_cast<std::uint16_t>(value.size())).Append(AsBytes(value));
}

Frame PacketWriter::ToArray() const {
    // Counts the opcode but not the length slot.
    const std::size_t bodySize = _buffer.size() - HeaderSize;
    if (bodySize > MaxBodySize) throw InvalidOperationError("Pacote excede o tamanho máximo.");

    // The length goes into a copy, so the writer can go on and produce a longer frame later.
    Bytes bytes = _buffer;
    std::ranges::copy(Wire::ToLittleEndian(static_cast<std::uint16_t>(bodySize)), bytes.begin());
    return Frame(std::move(bytes));
}

void PacketWriter::RequireCount(std::size_t count, std::size_t limit) {
    if (count > limit) throw ArgumentOutOfRangeError("entries", "Lista grande demais para o pacote.");
}

void PacketWriter::Ensure(std::size_t extra) {
    const std::size_t needed = _buffer.size() + extra;
    // Doubling keeps a run of small writes from reallocating each time: with 60 bytes used of 64,
    // 10 more reserve 128, while 200 more reserve the 260 needed.
    if (needed > _buffer.capacity()) _buffer.reserve(std::max(2 * _buffer.capacity(), needed));
}

PacketWriter& PacketWriter::Append(ByteSpan bytes) {
    Ensure(bytes.size());
    _buffer.insert(_buffer.end(), bytes.begin(), bytes.end());
    return *this;
}

}  // namespace Tessaril::Shared
