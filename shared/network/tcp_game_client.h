#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>

#include "base/concurrent_queue.h"
#include "base/task.h"
#include "shared/network/client_socket.h"
#include "shared/network/network_errors.h"
#include "shared/network/tcp_game_client_options.h"
#include "shared/protocol/disconnect_reason.h"
#include "shared/protocol/frame.h"

namespace Tessaril::Shared {

/// The client's side of one game connection, good for one attempt. The work happens on a thread of its own. The two
/// operations that return a task belong to the main thread, and resume through `MainThread::RunPosted`; everything
/// else is safe on any thread.
class TcpGameClient {
public:
    explicit TcpGameClient(const TcpGameClientOptions& options = {});
    /// Disposes.
    ~TcpGameClient();

    /// Completes when the connection is usable. Fails with `TimeoutError` when the time runs out or `stop` is
    /// requested, and with `IoError` when the host cannot be reached or trusted; neither records a reason.
    Task<> ConnectAsync(std::string host, int port, std::stop_token stop = {});

    /// Completes when the whole frame is written. Frames go out in the order in which they were handed over, whether
    /// or not the task is kept. A failed write closes the client.
    Task<> SendAsync(Frame packet);

    /// The same for a sender who does not wait and wants no error: a broken connection shows in `IsConnected`.
    void Send(Frame packet);

    /// The bodies received, oldest first. They stay after a close.
    ConcurrentQueue<Body>& Incoming() { return _incoming; }

    bool IsConnected() const { return _established && !_closed; }

    /// The first reason recorded, be it the server's or this client's.
    std::optional<Shared::DisconnectReason> DisconnectReason() const;

    /// Closes with `ClientClosed`, without waiting for the network.
    void Dispose();

private:
    static constexpr int NoReason = -1;

    void Write(Frame packet, ClientSocket::Completion done);
    void ReceiveLoopAsync();
    void RecordDisconnectReason(BodyView body);
    void Record(Shared::DisconnectReason reason);
    void Close(Shared::DisconnectReason reason);

    const std::size_t _maxBodySize;
    ConcurrentQueue<Body> _incoming;
    bool _connectStarted = false;
    std::atomic<bool> _established = false;
    std::atomic<bool> _closed = false;
    std::atomic<int> _reason = NoReason;
    ClientSocket _socket;  // Last, so that its handlers have ended before the members they use go.
};

}  // namespace Tessaril::Shared
