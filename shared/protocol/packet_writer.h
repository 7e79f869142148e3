#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "base/guid.h"
#include "shared/protocol/frame.h"
#include "shared/protocol/opcode.h"

namespace Tessaril::Shared {

/// Builds one frame, little-endian throughout. Each write returns the writer, so that calls chain.
class PacketWriter {
public:
    static constexpr std::size_t HeaderSize = Frame::HeaderSize;
    static constexpr std::size_t MaxBodySize = 65535;

    explicit PacketWriter(Opcode opcode, std::size_t initialCapacity = 64);

    PacketWriter& WriteByte(std::uint8_t value);
    PacketWriter& WriteBool(bool value);
    PacketWriter& WriteUInt16(std::uint16_t value);
    PacketWriter& WriteInt32(std::int32_t value);
    PacketWriter& WriteInt64(std::int64_t value);
    PacketWriter& WriteGuid(const Guid& value);
    /// Broken sequences become U+FFFD. More than 65535 bytes raise an argument error, and nothing is written.
    PacketWriter& WriteString(std::string_view value);

    /// One byte.
    template <typename Enum>
    PacketWriter& WriteEnum(Enum value) {
        return WriteByte(static_cast<std::uint8_t>(value));
    }

    /// A one-byte count, then `writeEntry(*this, entry)` for each entry. A list too long for its count raises an
    /// argument error.
    template <typename List, typename WriteEntry>
    PacketWriter& WriteList8(const List& entries, WriteEntry writeEntry) {
        RequireCount(entries.size(), UINT8_MAX);
        return WriteByte(static_cast<std::uint8_t>(entries.size())).WriteEntries(entries, writeEntry);
    }

    /// The same with a 16-bit count.
    template <typename List, typename WriteEntry>
    PacketWriter& WriteList16(const List& entries, WriteEntry writeEntry) {
        RequireCount(entries.size(), UINT16_MAX);
        return WriteUInt16(static_cast<std::uint16_t>(entries.size())).WriteEntries(entries, writeEntry);
    }

    /// The finished frame; the writer stays usable. Fails when the body is longer than `MaxBodySize`.
    Frame ToArray() const;

private:
    static void RequireCount(std::size_t count, std::size_t limit);
    void Ensure(std::size_t extra);
    PacketWriter& Append(ByteSpan bytes);

    template <typename List, typename WriteEntry>
    PacketWriter& WriteEntries(const List& entries, WriteEntry writeEntry) {
        for (const auto& entry : entries) std::invoke(writeEntry, *this, entry);
        return *this;
    }

    Bytes _buffer;  // Starts with the slot for the length.
};

}  // namespace Tessaril::Shared
