#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Tessaril::Shared {

struct TcpGameClientOptions {
    /// The server's certificate must be trusted by the system and made out to the host.
    bool UseTls = false;
    /// Bounds the name lookup, the TCP connect and the TLS handshake together.
    std::chrono::milliseconds ConnectTimeout = std::chrono::seconds(10);
    std::size_t MaxServerBodySize = 65535;
    /// Stands in for the system's name lookup: gives a host's numeric addresses, or raises. It may block.
    std::function<std::vector<std::string>(const std::string& host)> LookUpHost{};
};

}  // namespace Tessaril::Shared
