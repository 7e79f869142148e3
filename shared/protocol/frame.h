#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "base/bytes.h"

namespace Tessaril::Shared {

/// A received message: the opcode and the payload, without the length header.
using Body = Bytes;
using BodyView = ByteSpan;

/// A finished message, ready for the wire: a 16-bit little-endian length and a body of that many bytes.
/// Only a `PacketWriter` makes one, so every frame is well formed and a body cannot be sent by mistake.
class Frame {
public:
    static constexpr std::size_t HeaderSize = 2;

    /// Header and body.
    ByteSpan Data() const { return _bytes; }
    /// What the other side receives, and what a `PacketReader` takes. Valid while the frame lives.
    BodyView Body() const { return Data().subspan(HeaderSize); }

    bool operator==(const Frame&) const = default;

private:
    friend class PacketWriter;
    explicit Frame(Bytes bytes) : _bytes(std::move(bytes)) {}

    Bytes _bytes;
};

/// How the world and the panels reach the server without holding the connection.
using SendFunction = std::function<void(Frame)>;

}  // namespace Tessaril::Shared
