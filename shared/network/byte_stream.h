#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <span>

namespace Tessaril::Shared {

/// The receiving half of a connection. Closing the connection fails the read that is pending.
class ByteStream {
public:
    /// Gets the error, or else the number of bytes read, which is 0 only at the end of the stream.
    using ReadHandler = std::function<void(std::exception_ptr error, std::size_t count)>;

    virtual ~ByteStream() = default;

    /// Reads whatever has arrived, up to the size of `buffer`, which must outlive the read. `done` is called later,
    /// never from within this call.
    virtual void ReadSome(std::span<std::uint8_t> buffer, ReadHandler done) = 0;
};

}  // namespace Tessaril::Shared
