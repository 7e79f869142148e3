/*
 * Adapts httplib to a plain Handler: each request is copied into a Request, and the Reply is
 * written back. The constructor binds the port before Listener starts its thread, so a taken port
 * is reported to the caller. Each connection's socket is registered while it is served, which lets
 * Finish wake blocked reads. The mutex guards the set of sockets and the stopping flag.
 */
#include "tools/standin/http_server.h"

#include <mutex>
#include <set>
#include <thread>

#include <httplib.h>

#include "base/errors.h"
#include "tools/standin/names.h"

namespace Tessaril::StandIn {
namespace {

constexpr const char* ContentType = "application/json";
// 8 << 20 is 8,388,608 bytes, or 8 MiB, the limit for a request body.
constexpr std::size_t MaxBodyBytes = 8 << 20;

/// A blocking socket, whose reads end as soon as it is shut down.
class SocketStream final : public httplib::Stream {
public:
    explicit SocketStream(socket_t socket) : _socket(socket) {}

    // There is no polling for readiness: the blocking read does the waiting, and a shutdown ends
    // it.
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, std::size_t size) override { return ::recv(_socket, data, size, 0); }
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE, which
    // would end the process.
    ssize_t write(const char* data, std::size_t size) override { return ::send(_socket, data, size, MSG_NOSIGNAL); }
    void get_remote_ip_and_port(std::string& ip, int& /*port*/) const override { ip = Host; }
    void get_local_ip_and_port(std::string& ip, int& /*port*/) const override { ip = Host; }
    socket_t socket() const override { return _socket; }

private:
    socket_t _socket;
};

void Write(const Reply& reply, httplib::Response& response) {
    if (reply.Status == 0) {
        // Promises a body and then gives up.
        response.set_content_provider(1, ContentType,
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    } else {
        response.status = reply.Status;
        response.set_content(reply.Body, ContentType);
    }
}

}  // namespace

/// Keeps track of its connections, because httplib would wait five seconds for an idle one when it stops.
class HttpServer::Listener final : public httplib::Server {
public:
    void Start() {
        _thread = std::jthread([this] { listen_after_bind(); });
        // A stop that came before this would be lost.
        while (!is_running()) std::this_thread::yield();
    }

    void Finish() {
        {
            // Setting the flag and shutting down sockets under one lock leaves no gap: a
            // connection is either in the set and woken, or sees the flag and is closed unserved.
            const std::scoped_lock lock(_mutex);
            _stopping = true;
            for (const socket_t socket : _sockets) ::shutdown(socket, SHUT_RDWR);
        }
        stop();
        _thread.join();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        std::unique_lock lock(_mutex);
        if (!_stopping) {
            _sockets.insert(socket);
            lock.unlock();
            SocketStream stream(socket);
            bool closed = false;
            // The true asks httplib to close after this request, so no connection is kept alive.
            process_request(stream, true, closed, nullptr);
            // The socket leaves the set before it is closed. Otherwise Finish could shut down a
            // descriptor that the system has already given to something else.
            lock.lock();
            _sockets.erase(socket);
        }
        return ::close(socket) == 0;
    }

    std::mutex _mutex;
    std::set<socket_t> _sockets;
    bool _stopping = false;
    std::jthread _thread;
};

HttpServer::HttpServer(int port, Handler handler) : _listener(std::make_unique<Listener>()) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        Write(handler({request.method, request.path, request.target, request.get_header_value("Authorization"),
                       request.body}),
              response);
    };
    _listener->Get(".*", serve).Post(".*", serve).set_tcp_nodelay(true).set_payload_max_length(MaxBodyBytes);
    // By default httplib shares a port with whoever has it already.
    _listener->set_socket_options([](socket_t socket) {
        // SO_REUSEADDR allows a quick restart on a port with old connections in TIME_WAIT, but not
        // a second listener on it.
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    // bind_to_any_port binds at once and returns a negative number on failure, so only a fixed
    // port needs the second bind below.
    _port = port == 0 ? _listener->bind_to_any_port(Host) : port;
    if (_port < 0 || (port != 0 && !_listener->bind_to_port(Host, port))) {
        throw Base::IoError("Port " + std::to_string(port) + " is already in use.");
    }
    _listener->Start();
}

HttpServer::~HttpServer() {
    _listener->Finish();
}

}  // namespace Tessaril::StandIn
