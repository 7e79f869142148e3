#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "base/guid.h"
#include "shared/protocol/frame.h"
#include "shared/protocol/opcode.h"
#include "shared/protocol/packet_format_exception.h"

namespace Tessaril::Shared {

/// Decodes one received body in place, so it must not outlive that body. A read past the end raises
/// `PacketFormatException` and consumes nothing; bytes left over after the last field are ignored.
class PacketReader {
public:
    /// Reads the opcode.
    explicit PacketReader(BodyView body);

    Shared::Opcode Opcode() const { return _opcode; }
    std::size_t Remaining() const { return _body.size() - _position; }

    std::uint8_t ReadByte();
    bool ReadBool();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    Guid ReadGuid();
    /// Always valid UTF-8: broken sequences become U+FFFD.
    std::string ReadString();

    /// One byte, unchecked: the value may have no name.
    template <typename Enum>
    Enum ReadEnum() {
        return static_cast<Enum>(ReadByte());
    }

    /// One byte; a value past `last` raises `PacketFormatException` with `complaint`.
    template <typename Enum>
    Enum ReadEnumUpTo(Enum last, const char* complaint) {
        const Enum value = ReadEnum<Enum>();
        if (value > last) throw PacketFormatException(complaint);
        return value;
    }

    /// A one-byte count, then that many results of `readEntry(*this)`.
    template <typename ReadEntry>
    auto ReadList8(ReadEntry readEntry) {
        return ReadEntries(ReadByte(), readEntry);
    }

    /// The same with a 16-bit count.
    template <typename ReadEntry>
    auto ReadList16(ReadEntry readEntry) {
        return ReadEntries(ReadUInt16(), readEntry);
    }

private:
    void Require(std::size_t count) const;
    BodyView Take(std::size_t count);

    template <typename ReadEntry>
    auto ReadEntries(std::size_t count, ReadEntry readEntry) {
        std::vector<std::invoke_result_t<ReadEntry, PacketReader&>> entries;
        // The count is only the sender's claim: a tiny body must not reserve megabytes.
        entries.reserve(std::min(count, Remaining()));
        while (entries.size() < count) entries.push_back(std::invoke(readEntry, *this));
        return entries;
    }

    BodyView _body;
    std::size_t _position = 0;
    Shared::Opcode _opcode{};
};

}  // namespace Tessaril::Shared
