/*
 * Accepts TCP connections on the loopback address and turns their byte streams into packet events,
 * with a single I/O thread running all completion handlers. An accepted socket becomes a
 * connection that raises `Connected`, then reads packet after packet until the stream ends and
 * `Disconnected` is raised. Output may come from any thread: it is posted to the I/O thread, which
 * alone touches the write buffers, so they need no lock. `Stop` ends that thread, after which
 * nothing more is read, sent or raised.
 */
#include "tools/standin/tcp_listener.h"

#include <atomic>
#include <thread>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include "shared/network/packet_framing.h"
#include "shared/protocol/messages.h"

namespace Tessaril::StandIn {
namespace {

namespace Asio = boost::asio;
using Tcp = Asio::ip::tcp;
using ErrorCode = boost::system::error_code;

constexpr std::size_t MaxBodySize = 65535;

}  // namespace

// Lives behind a pointer so that its address stays fixed for the handlers and connections that
// refer to it. The order of members counts: `Acceptor` needs `Io` before it, and `Thread`, being
// last, is joined before the rest is destroyed.
struct TcpListener::State {
    void Accept();

    Event<IConnection&> Connected;
    Event<IConnection&, BodyView> PacketReceived;
    Event<IConnection&, DisconnectReason> Disconnected;

    Asio::io_context Io;
    Tcp::acceptor Acceptor{Io};
    int Port = 0;
    std::int64_t NextId = 1;
    std::jthread Thread;
};

/// Kept alive by its pending read. All but the members of `IConnection`, `Write` and `Close` run on the I/O thread.
class TcpListener::Connection final : public IConnection,
                                      private ByteStream,
                                      public std::enable_shared_from_this<Connection> {
public:
    // Runs in the accept handler on the I/O thread, so `NextId` needs no lock. The address is
    // stored now because a closed socket can't name its peer, and errors are ignored so that a
    // peer already gone doesn't throw here.
    Connection(State& listener, Tcp::socket socket)
        : _listener(listener), _socket(std::move(socket)), _id(listener.NextId++) {
        ErrorCode ignored;
        _socket.set_option(Tcp::no_delay(true), ignored);
        _address = _socket.remote_endpoint(ignored).address().to_string();
    }

    std::int64_t Id() const override { return _id; }
    bool IsConnected() const override { return _open; }
    std::string RemoteAddress() const override { return _address; }
    void Send(Frame frame) override { Write(frame.Data()); }

    // The message has to come first: `Close` clears `_open`, and `Write` drops whatever comes
    // after that.
    void Disconnect(DisconnectReason reason) override {
        Send(Messages::Disconnect(reason));
        Close();
    }

    void Write(ByteSpan bytes) {
        if (!_open) return;
        // The bytes are copied because the caller's span may be gone when the handler runs, and
        // `self` keeps the connection alive until then.
        Asio::post(_listener.Io, [self = shared_from_this(), bytes = Bytes(bytes.begin(), bytes.end())] {
            self->_queued.insert(self->_queued.end(), bytes.begin(), bytes.end());
            self->Flush();
        });
    }

    /// Ends the sending half only: closing a socket that has unread input could discard our last words.
    void Close() {
        // Later writes are dropped from here on, but those already posted run before the closing
        // handler and still go out. Reading continues, so `Disconnected` comes when the peer ends
        // its side.
        _open = false;
        Asio::post(_listener.Io, [self = shared_from_this()] {
            self->_closing = true;
            self->Flush();
        });
    }

    void Receive() {
        PacketFraming::ReadPacketAsync(
            *this, MaxBodySize, [self = shared_from_this()](const std::exception_ptr& error, std::optional<Body> body) {
                // No body and no error means that the stream ended. A network failure looks the
                // same, since `ReadSome` passes on no error.
                if (!body) return self->End(error ? DisconnectReason::InvalidPacket : DisconnectReason::ClientClosed);
                // The next read starts after the subscribers return, so packets of a connection
                // are never handled two at a time. A slow subscriber holds up the other
                // connections too, as they share the thread.
                self->_listener.PacketReceived.Raise(*self, *body);
                self->Receive();
            });
    }

private:
    void ReadSome(std::span<std::uint8_t> buffer, ReadHandler done) override {
        // A broken connection reads as the end of the stream.
        _socket.async_read_some(Asio::buffer(buffer.data(), buffer.size()),
                                [done = std::move(done)](ErrorCode, std::size_t count) { done(nullptr, count); });
    }

    // Keeps one write under way at a time. `_writing` must not change while Asio reads from it, so
    // new bytes gather in `_queued`: if packets of 4 and 6 bytes arrive during a write, the next
    // write sends all 10. The sending half is shut down once both buffers are empty.
    void Flush() {
        if (!_writing.empty()) return;
        if (_queued.empty()) {
            ErrorCode ignored;
            if (_closing) _socket.shutdown(Tcp::socket::shutdown_send, ignored);
            return;
        }
        _writing.swap(_queued);
        Asio::async_write(_socket, Asio::buffer(_writing), [self = shared_from_this()](ErrorCode, std::size_t) {
            self->_writing.clear();
            self->Flush();
        });
    }

    // Called from the read loop alone, which then stops. `_open` is cleared before the event, so
    // subscribers find the connection closed.
    void End(DisconnectReason reason) {
        if (reason == DisconnectReason::InvalidPacket) Disconnect(reason);
        _open = false;
        _listener.Disconnected.Raise(*this, reason);
    }

    State& _listener;
    Tcp::socket _socket;
    std::int64_t _id;
    std::string _address;
    std::atomic<bool> _open = true;
    bool _closing = false;
    Bytes _queued;
    Bytes _writing;
};

void TcpListener::State::Accept() {
    Acceptor.async_accept([this](ErrorCode error, Tcp::socket socket) {
        if (!error) {
            const auto connection = std::make_shared<Connection>(*this, std::move(socket));
            // Raised before the first read, so that subscribers know the connection before its
            // packets arrive.
            Connected.Raise(*connection);
            connection->Receive();
        }
        Accept();
    });
}

TcpListener::TcpListener() : _state(std::make_unique<State>()) {}

// `Stop` is needed because the thread's own destructor would wait for `Io.run()`, which doesn't
// heed the thread's stop request.
TcpListener::~TcpListener() {
    Stop();
}

Event<IConnection&>& TcpListener::Connected() {
    return _state->Connected;
}

Event<IConnection&, BodyView>& TcpListener::PacketReceived() {
    return _state->PacketReceived;
}

Event<IConnection&, DisconnectReason>& TcpListener::Disconnected() {
    return _state->Disconnected;
}

void TcpListener::Start(int port) {
    State& state = *_state;
    state.Acceptor = Tcp::acceptor(state.Io, {Asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)});
    // Asks the socket, because for port 0 the system chose the number.
    state.Port = state.Acceptor.local_endpoint().port();
    // Must precede the thread: `run()` returns at once when there is no work pending.
    state.Accept();
    state.Thread = std::jthread([&state] { state.Io.run(); });
}

// `run()` returns after the handler in progress, and assigning an empty thread joins the old one.
// An event handler must not call this, as the I/O thread can't join itself.
void TcpListener::Stop() {
    _state->Io.stop();
    _state->Thread = {};
}

int TcpListener::Port() const {
    return _state->Port;
}

// The bytes go out as they are and need not form a whole packet. A connection of another class
// makes the cast throw `std::bad_cast`.
void TcpListener::SendRaw(IConnection& connection, ByteSpan bytes) {
    dynamic_cast<Connection&>(connection).Write(bytes);
}

// Closes without the message that `Disconnect` would send first.
void TcpListener::Drop(IConnection& connection) {
    dynamic_cast<Connection&>(connection).Close();
}

}  // namespace Tessaril::StandIn
