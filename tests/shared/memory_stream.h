/*
 * Feeds a fixed run of bytes to the packet reader without a socket. ReadSome just parks the buffer
 * and the handler, and the loop in ReadPacket completes each parked read through Deliver until no
 * new one is asked for.
 */
#pragma once

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "shared/network/packet_framing.h"

namespace Tessaril::Shared {

/// Hands out the given bytes, at most `chunk` at a time, and then ends.
class MemoryStream final : public ByteStream {
public:
    MemoryStream(ByteSpan bytes, std::size_t chunk) : _rest(bytes), _chunk(chunk) {}

    void ReadSome(std::span<std::uint8_t> buffer, ReadHandler done) override {
        _buffer = buffer;
        _done = std::move(done);
    }

    /// Runs `PacketFraming::ReadPacketAsync` to its end, and raises its error.
    std::optional<Body> ReadPacket(std::size_t maxBodySize) {
        std::exception_ptr failure;
        std::optional<Body> result;
        PacketFraming::ReadPacketAsync(*this, maxBodySize, [&](std::exception_ptr error, std::optional<Body> body) {
            failure = std::move(error);
            result = std::move(body);
        });
        while (_done) Deliver();
        if (failure) std::rethrow_exception(failure);
        return result;
    }

private:
    void Deliver() {
        const std::size_t count = std::min({_chunk, _rest.size(), _buffer.size()});
        std::ranges::copy(_rest.first(count), _buffer.begin());
        _rest = _rest.subspan(count);
        // The handler is taken out before it runs, because it may call ReadSome and park the next
        // one, which clearing the field afterwards would lose. A count of 0 tells it that the
        // bytes have ended.
        std::exchange(_done, nullptr)(nullptr, count);
    }

    // A view, so the bytes given to the constructor must outlive the stream.
    ByteSpan _rest;
    std::size_t _chunk;
    std::span<std::uint8_t> _buffer;
    ReadHandler _done;
};

}  // namespace Tessaril::Shared
