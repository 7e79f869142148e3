/*
 * Runs one connection on a private thread: the public methods post work to `Core`, whose event
 * loop carries it out one handler at a time. A connect passes through name lookup, dialing and, if
 * wanted, the TLS handshake, all under one deadline, and `EndConnect` reports the outcome. Writes
 * wait in a queue, while reads go straight to the socket or the TLS stream. `Close` closes the
 * socket, which makes pending operations come back with errors. The destructor posts `Finish`,
 * which lets the loop run dry, and then joins the thread.
 */
#include "shared/network/client_socket.h"

#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <fmt/core.h>

#include "base/log.h"
#include "shared/network/network_errors.h"

namespace Tessaril::Shared {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;
using Endpoints = std::vector<tcp::endpoint>;

bool IsNumericAddress(const std::string& host) {
    error_code error;
    asio::ip::make_address(host, error);
    return !error;
}

/// Blocks for as long as the name servers take.
Endpoints LookUp(const TcpGameClientOptions& options, const std::string& host, std::uint16_t port) {
    Endpoints endpoints;
    if (options.LookUpHost) {
        for (const auto& address : options.LookUpHost(host))
            endpoints.emplace_back(asio::ip::make_address(address), port);
    } else {
        // A private context is enough, because this lookup blocks the calling thread and leaves
        // nothing for an event loop to do.
        asio::io_context io;
        for (const auto& entry : tcp::resolver(io).resolve(host, ""))
            endpoints.emplace_back(entry.endpoint().address(), port);
    }
    return endpoints;
}

}  // namespace

/// Apart from `Post`, everything here runs on the socket's thread, and so needs no lock.
class ClientSocket::Core : public std::enable_shared_from_this<Core> {
public:
    explicit Core(TcpGameClientOptions options) : _options(std::move(options)) {}

    void Post(std::function<void()> work) { asio::post(_io, std::move(work)); }

    /// Returns after `Finish`, once no handler is left.
    void Run() {
        // An exception from a handler leaves `run` without stopping the context, so the loop goes
        // back in to deliver the remaining handlers. When the work runs out, `run` stops the
        // context itself.
        while (!_io.stopped()) {
            try {
                _io.run();
            } catch (const std::exception& error) {
                Log::Exception(error);
                Close();
            }
        }
    }

    void Finish() {
        Close();
        // Without the guard, `run` returns as soon as the handlers of the aborted operations have
        // been called.
        _keepRunning.reset();
    }

    void Connect(std::string host, std::uint16_t port, const std::stop_token& stop, Completion done) {
        if (_closed) return done(std::make_exception_ptr(OperationCanceledError()));
        _host = std::move(host);
        _port = port;
        _connected = std::move(done);

        // One deadline covers the lookup, the dialing and the handshake together.
        _deadline.expires_after(_options.ConnectTimeout);
        _deadline.async_wait([this](error_code /*cancelled*/) { TimeOut(); });
        // The callback may run on the thread that requests the stop, or right here if the stop was
        // requested earlier. Posting moves the work to the socket's thread and past the end of
        // this function.
        _onStop.emplace(stop, [this] { Post([this] { TimeOut(); }); });

        if (IsNumericAddress(_host)) return Dial({tcp::endpoint(asio::ip::make_address(_host), _port)});
        StartLookUp();
    }

    void ReadSome(std::span<std::uint8_t> buffer, ReadHandler done) {
        const auto into = asio::buffer(buffer.data(), buffer.size());
        auto read = [this, done = std::move(done)](error_code error, std::size_t count) {
            // An orderly end is passed on as no error with a count of 0, as `ReadHandler` expects.
            // A TLS stream cut off without its closing message reports a different error and so
            // stays a failure.
            done(error == asio::error::eof ? nullptr : Failure(error), count);
        };
        if (_tls) return _tls->async_read_some(into, std::move(read));
        _socket.async_read_some(into, std::move(read));
    }

    void Write(Frame frame, Completion done) {
        _outgoing.push_back({std::move(frame), std::move(done)});
        // With more than one entry a write is already under way, and its handler will start the
        // next. Two at once could interleave their bytes.
        if (_outgoing.size() == 1) WriteOldest();
    }

    void Close() {
        // Set before the socket closes, so that `Failure` reports the aborted operations as
        // cancelled and not as I/O errors.
        _closed = true;
        CloseSocket();
        EndConnect(std::make_exception_ptr(OperationCanceledError()));
    }

private:
    struct Outgoing {
        Frame Packet;
        Completion Done;
    };

    // The system's lookup cannot be interrupted, so it gets a thread that nobody has to wait for.
    void StartLookUp() {
        // The thread works on copies and holds the core weakly, so it can outlast the socket. The
        // posted handlers take a plain pointer: an owning one, stored in the core's own queue,
        // would keep the core alive from within.
        std::thread([weak = weak_from_this(), options = _options, host = _host, port = _port] {
            try {
                Endpoints endpoints = LookUp(options, host, port);
                if (const auto core = weak.lock()) {
                    core->Post([self = core.get(), found = std::move(endpoints)] { self->Dial(found); });
                }
            } catch (const std::exception& error) {
                if (const auto core = weak.lock()) {
                    core->Post([self = core.get(), text = std::string(error.what())] {
                        self->EndConnect(std::make_exception_ptr(IoError(text)));
                    });
                }
            }
        }).detach();
    }

    void Dial(const Endpoints& endpoints) {
        // The connect may have timed out or been closed during the lookup; dialing now would open
        // a connection that nobody waits for.
        if (!_connected) return;
        asio::async_connect(_socket, endpoints, [this](error_code error, const tcp::endpoint& /*chosen*/) {
            // The same can happen while dialing, and then the outcome has already been reported.
            if (!_connected) return;
            // Not earlier: each address is tried on a fresh socket.
            if (!error) _socket.set_option(tcp::no_delay(true), error);
            if (error || !_options.UseTls) return EndConnect(Failure(error));
            ShakeHands();
        });
    }

    void ShakeHands() {
        // The TLS stream keeps its own reference to the underlying OpenSSL context, so this object
        // may go when the function returns.
        asio::ssl::context context(asio::ssl::context::tls_client);
        context.set_default_verify_paths();
        _tls.emplace(_socket, context);
        _tls->set_verify_mode(asio::ssl::verify_peer);
        // Checks that the certificate was issued for this host; the chain check alone would accept
        // one issued for another.
        _tls->set_verify_callback(asio::ssl::host_name_verification(_host));
        // TLS allows only a name as the server name, never an address.
        if (!IsNumericAddress(_host)) SSL_set_tlsext_host_name(_tls->native_handle(), _host.c_str());
        _tls->async_handshake(asio::ssl::stream_base::client, [this](error_code error) { EndConnect(Failure(error)); });
    }

    void TimeOut() {
        // Cancelling the timer also brings its handler here, by which time the connect is over.
        if (!_connected) return;
        EndConnect(
            std::make_exception_ptr(TimeoutError(fmt::format("Tempo esgotado ao conectar em {}:{}.", _host, _port))));
    }

    /// Only the first outcome of a connect counts.
    void EndConnect(std::exception_ptr error) {
        if (!_connected) return;
        _deadline.cancel();
        _onStop.reset();
        // Closing also aborts a dial or handshake still in progress after a timeout.
        if (error) CloseSocket();
        // Emptied before the call, so that the handler already finds the connect finished and
        // later outcomes are ignored.
        std::exchange(_connected, nullptr)(std::move(error));
    }

    void WriteOldest() {
        // The frame stays at the front of the queue during the write, because the buffer only
        // points into it. Adding to the back of a deque does not move it.
        const ByteSpan data = _outgoing.front().Packet.Data();
        const auto from = asio::buffer(data.data(), data.size());
        const auto written = [this](error_code error, std::size_t /*count*/) {
            // The handler is taken out before its entry is removed. The next write starts before
            // the handler is called, so an exception from the handler cannot stall the queue.
            const Completion done = std::move(_outgoing.front().Done);
            _outgoing.pop_front();
            if (!_outgoing.empty()) WriteOldest();
            done(Failure(error));
        };
        if (_tls) {
            asio::async_write(*_tls, from, written);
        } else {
            asio::async_write(_socket, from, written);
        }
    }

    void CloseSocket() {
        error_code ignored;
        _socket.close(ignored);
    }

    /// Null when there is no error.
    std::exception_ptr Failure(error_code error) const {
        if (!error) return nullptr;
        // After `Close` the cause is known to be local, whatever error the system gives.
        return _closed ? std::make_exception_ptr(OperationCanceledError())
                       : std::make_exception_ptr(IoError(error.message()));
    }

    const TcpGameClientOptions _options;
    // Declared before the guard, the socket and the timer, which use it and so must be destroyed
    // first.
    asio::io_context _io;
    // Keeps `run` from returning while no operation is pending.
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{_io.get_executor()};
    tcp::socket _socket{_io};
    // Wraps `_socket` by reference, so closing the socket ends the TLS stream as well.
    std::optional<asio::ssl::stream<tcp::socket&>> _tls;
    bool _closed = false;

    std::string _host;
    std::uint16_t _port = 0;
    Completion _connected;  // Set while a connect is pending.
    asio::steady_timer _deadline{_io};
    std::optional<std::stop_callback<std::function<void()>>> _onStop;

    std::deque<Outgoing> _outgoing;  // The first is being written.
};

ClientSocket::ClientSocket(TcpGameClientOptions options)
    : _core(std::make_shared<Core>(std::move(options))), _thread([this] { _core->Run(); }) {}

ClientSocket::~ClientSocket() {
    // A plain `this` is enough here and in the methods below: the join waits until the posted work
    // has run, and the core is released only afterwards.
    _core->Post([this] { _core->Finish(); });
    _thread.join();
}

void ClientSocket::Connect(std::string host, std::uint16_t port, std::stop_token stop, Completion done) {
    _core->Post([this, host = std::move(host), port, stop = std::move(stop), done = std::move(done)]() mutable {
        _core->Connect(std::move(host), port, stop, std::move(done));
    });
}

void ClientSocket::ReadSome(std::span<std::uint8_t> buffer, ReadHandler done) {
    _core->Post([this, buffer, done = std::move(done)]() mutable { _core->ReadSome(buffer, std::move(done)); });
}

void ClientSocket::Write(Frame frame, Completion done) {
    _core->Post([this, frame = std::move(frame), done = std::move(done)]() mutable {
        _core->Write(std::move(frame), std::move(done));
    });
}

void ClientSocket::Close() {
    _core->Post([this] { _core->Close(); });
}

}  // namespace Tessaril::Shared
