/*
 * Connects the socket's thread with the main thread: received bodies go into a queue, and the
 * promises of connects and sends are settled on the main thread. A successful connect starts the
 * receive loop, in which each handled packet asks for the next. A failed write, a failed read, a
 * malformed disconnect message, the end of the stream and `Dispose` all lead to `Close`. It keeps
 * the first reason recorded and closes the socket once.
 */
#include "shared/network/tcp_game_client.h"

#include <utility>

#include "base/main_thread.h"
#include "shared/network/packet_framing.h"
#include "shared/protocol/messages.h"

namespace Tessaril::Shared {
namespace {

// The returned handler runs on the socket's thread and only passes the outcome on, so code waiting
// for the task continues on the main thread.
ClientSocket::Completion SettleOnMainThread(Promise<> promise) {
    return [promise = std::move(promise)](std::exception_ptr error) mutable {
        MainThread::Post([promise = std::move(promise), error = std::move(error)]() mutable {
            if (error) return promise.Reject(error);
            promise.Resolve();
        });
    };
}

template <class Error>
Task<> Failed(const Error& error) {
    Promise<> promise;
    promise.Reject(std::make_exception_ptr(error));
    return promise.GetTask();
}

}  // namespace

TcpGameClient::TcpGameClient(const TcpGameClientOptions& options)
    : _maxBodySize(options.MaxServerBodySize), _socket(options) {}

TcpGameClient::~TcpGameClient() {
    Dispose();
}

Task<> TcpGameClient::ConnectAsync(std::string host, int port, std::stop_token stop) {
    // The flag stays set even if the connect fails, so a client can be used for one attempt only.
    if (std::exchange(_connectStarted, true)) return Failed(InvalidOperationError("Cliente já conectado."));
    if (!std::in_range<std::uint16_t>(port)) return Failed(ArgumentOutOfRangeError("port"));

    Promise<> connected;
    Task<> task = connected.GetTask();
    auto done = [this, settle = SettleOnMainThread(std::move(connected))](std::exception_ptr error) {
        if (!error) {
            // Set before the promise is settled, so that whoever waited for the connect can send
            // at once.
            _established = true;
            ReceiveLoopAsync();
        }
        settle(std::move(error));
    };
    _socket.Connect(std::move(host), static_cast<std::uint16_t>(port), std::move(stop), std::move(done));
    return task;
}

Task<> TcpGameClient::SendAsync(Frame packet) {
    // Tested before `_closed`: a client that never connected reports an invalid operation even
    // after `Dispose`.
    if (!_established) return Failed(InvalidOperationError("Cliente não conectado."));
    if (_closed) return Failed(OperationCanceledError());

    Promise<> written;
    Task<> task = written.GetTask();
    Write(std::move(packet), SettleOnMainThread(std::move(written)));
    return task;
}

void TcpGameClient::Send(Frame packet) {
    // Without a connection the packet is dropped silently; `SendAsync` is the one that reports it.
    if (IsConnected()) Write(std::move(packet), nullptr);
}

std::optional<DisconnectReason> TcpGameClient::DisconnectReason() const {
    // Read once, so that the test and the conversion see the same value even if another thread
    // records a reason in between.
    const int reason = _reason;
    if (reason == NoReason) return std::nullopt;
    return static_cast<Shared::DisconnectReason>(reason);
}

void TcpGameClient::Dispose() {
    Close(Shared::DisconnectReason::ClientClosed);
}

void TcpGameClient::Write(Frame packet, ClientSocket::Completion done) {
    _socket.Write(std::move(packet), [this, done = std::move(done)](std::exception_ptr error) {
        // Closes before passing the error on, so the sender already finds the client closed and
        // the reason recorded.
        if (error) Close(Shared::DisconnectReason::ConnectionLost);
        if (done) done(std::move(error));
    });
}

void TcpGameClient::ReceiveLoopAsync() {
    PacketFraming::ReadPacketAsync(_socket, _maxBodySize,
                                   [this](const std::exception_ptr& /*error*/, std::optional<Body> body) {
                                       // No body means either an error or an end between two
                                       // frames; both count as a lost connection.
                                       if (!body) return Close(Shared::DisconnectReason::ConnectionLost);
                                       try {
                                           // Reads the body while it is still here, since the
                                           // queue takes it over below. A disconnect message is
                                           // queued like the others.
                                           RecordDisconnectReason(*body);
                                       } catch (const PacketFormatException&) {
                                           return Close(Shared::DisconnectReason::ConnectionLost);
                                       }
                                       _incoming.Enqueue(std::move(*body));
                                       // The next read starts only after this body is queued,
                                       // which keeps the packets in order.
                                       ReceiveLoopAsync();
                                   });
}

void TcpGameClient::RecordDisconnectReason(BodyView body) {
    PacketReader r(body);
    if (r.Opcode() == Opcode::Disconnect && _reason == NoReason) Record(Messages::ReadDisconnect(r));
}

void TcpGameClient::Record(Shared::DisconnectReason reason) {
    int expected = NoReason;
    // Succeeds only while no reason is set. After a disconnect message, the end of the stream that
    // follows cannot replace its reason with `ConnectionLost`.
    _reason.compare_exchange_strong(expected, static_cast<int>(reason));
}

void TcpGameClient::Close(Shared::DisconnectReason reason) {
    // The reason first: whoever sees the client closed must find it.
    Record(reason);
    // Both threads may get here; the exchange lets just the first one close the socket.
    if (!_closed.exchange(true)) _socket.Close();
}

}  // namespace Tessaril::Shared
