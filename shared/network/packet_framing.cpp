/*
 * Reads one frame from a stream in two steps, first the header with the length and then a body of
 * that size. Both steps use `ReadRest`, which asks again until its buffer is full and tells an end
 * before the first byte from one in the middle. Errors and results travel through the handlers.
 */
#include "shared/network/packet_framing.h"

#include <array>
#include <memory>
#include <utility>

#include <fmt/core.h>

#include "shared/protocol/packet_format_exception.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared::PacketFraming {
namespace {

// Shared by the handlers of one packet, so that the buffers keep their address until the last read
// is done.
struct PacketRead {
    PacketHandler Done;
    std::array<std::uint8_t, Frame::HeaderSize> Header{};
    Body Bytes{};

    void Fail(std::exception_ptr error) const { Done(std::move(error), std::nullopt); }
};

void ReadRest(ByteStream& stream, std::span<std::uint8_t> rest, bool started, ExactHandler done) {
    stream.ReadSome(
        rest, [&stream, rest, started, done = std::move(done)](std::exception_ptr error, std::size_t count) mutable {
            if (error) return done(std::move(error), false);
            // Checked before the count of 0, so that an empty buffer counts as filled and not as
            // the end of the stream.
            if (count == rest.size()) return done(nullptr, true);
            if (count == 0) return done(started ? std::make_exception_ptr(EndOfStreamError()) : nullptr, false);
            // If 3 of 5 bytes arrived, the next read asks for the last 2. The calls do not nest,
            // since the stream calls its handlers later.
            ReadRest(stream, rest.subspan(count), true, std::move(done));
        });
}

void ReadBody(ByteStream& stream, std::size_t maxBodySize, const std::shared_ptr<PacketRead>& read) {
    const std::size_t length = Wire::FromLittleEndian<std::uint16_t>(read->Header);
    // Checked before the resize, so a bad length costs no allocation.
    if (length < MinBodySize || length > maxBodySize) {
        return read->Fail(std::make_exception_ptr(
            PacketFormatException(fmt::format("Tamanho de pacote inválido: {} (limite {}).", length, maxBodySize))));
    }

    read->Bytes.resize(length);
    // The header counts as a start: from here on, an end of the stream is inside the frame.
    ReadRest(stream, read->Bytes, true, [read](std::exception_ptr error, bool /*filled*/) {
        if (error) return read->Fail(std::move(error));
        read->Done(nullptr, std::move(read->Bytes));
    });
}

}  // namespace

void ReadPacketAsync(ByteStream& stream, std::size_t maxBodySize, PacketHandler done) {
    const auto read = std::make_shared<PacketRead>(PacketRead{.Done = std::move(done)});
    ReadExactAsync(stream, read->Header, [&stream, maxBodySize, read](std::exception_ptr error, bool filled) {
        // The error is null here if the stream ended between two frames, so the handler then gets
        // neither error nor body.
        if (!filled) return read->Done(std::move(error), std::nullopt);
        ReadBody(stream, maxBodySize, read);
    });
}

void ReadExactAsync(ByteStream& stream, std::span<std::uint8_t> buffer, ExactHandler done) {
    ReadRest(stream, buffer, false, std::move(done));
}

}  // namespace Tessaril::Shared::PacketFraming
