#pragma once

#include <functional>
#include <memory>

#include "tools/standin/http_exchange.h"

namespace Tessaril::StandIn {

/// Serves HTTP on loopback, one request for each connection. Destroying it waits only for handlers that are running.
class HttpServer {
public:
    /// Called on any thread.
    using Handler = std::function<Reply(const Request&)>;

    /// Port 0 takes a free one. Raises `IoError` when the port is taken.
    HttpServer(int port, Handler handler);
    ~HttpServer();

    int Port() const { return _port; }

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
    int _port = 0;
};

}  // namespace Tessaril::StandIn
