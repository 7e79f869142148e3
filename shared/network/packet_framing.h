#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>

#include "shared/network/byte_stream.h"
#include "shared/network/network_errors.h"
#include "shared/protocol/frame.h"

namespace Tessaril::Shared {

/// Cuts a byte stream into bodies. The stream must outlive each read.
namespace PacketFraming {

inline constexpr std::size_t MinBodySize = 2;

/// Gets the error, or else the body, or neither when the stream ended cleanly between two frames.
using PacketHandler = std::function<void(std::exception_ptr error, std::optional<Body> body)>;

/// Gets the error, or else whether the buffer was filled: false when the stream ended before its first byte.
using ExactHandler = std::function<void(std::exception_ptr error, bool filled)>;

/// Fails with `PacketFormatException` on a length outside `MinBodySize`..`maxBodySize`, and with `EndOfStreamError`
/// when the stream ends inside the frame.
void ReadPacketAsync(ByteStream& stream, std::size_t maxBodySize, PacketHandler done);

/// Fails with `EndOfStreamError` when the stream ends with the buffer partly filled.
void ReadExactAsync(ByteStream& stream, std::span<std::uint8_t> buffer, ExactHandler done);

}  // namespace PacketFraming
}  // namespace Tessaril::Shared
