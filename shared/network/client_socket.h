#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>

#include "shared/network/byte_stream.h"
#include "shared/network/tcp_game_client_options.h"
#include "shared/protocol/frame.h"

namespace Tessaril::Shared {

/// One outgoing TCP or TLS connection with a thread of its own. Operations may be started from any thread; they take
/// effect in the order of the calls, and their handlers run on the socket's thread.
class ClientSocket final : public ByteStream {
public:
    /// Gets the error, or null on success.
    using Completion = std::function<void(std::exception_ptr error)>;

    explicit ClientSocket(TcpGameClientOptions options);
    /// Closes, and waits for the last handlers, though never for the network. Not to be called from a handler.
    ~ClientSocket() override;

    /// At most once. Fails with `TimeoutError` when the time runs out or `stop` is requested.
    void Connect(std::string host, std::uint16_t port, std::stop_token stop, Completion done);

    void ReadSome(std::span<std::uint8_t> buffer, ReadHandler done) override;

    /// Writes the whole frame once the earlier ones are out.
    void Write(Frame frame, Completion done);

    /// Fails all pending and later operations with `OperationCanceledError`.
    void Close();

private:
    class Core;

    std::shared_ptr<Core> _core;  // A name lookup that is still running holds it weakly.
    std::thread _thread;
};

}  // namespace Tessaril::Shared
