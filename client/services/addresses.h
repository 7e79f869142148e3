#pragma once

#include <string>
#include <string_view>

namespace Tessaril::Client {

/// A service's URL without "/" at its end, ready for a path.
inline std::string BaseUrl(std::string_view url) {
    while (url.ends_with('/')) url.remove_suffix(1);
    return std::string(url);
}

/// A game server that announces its own loopback address runs beside the account service.
inline std::string ReachableTicketHost(std::string_view host, std::string_view loginHost) {
    return std::string(host == "127.0.0.1" || host == "localhost" ? loginHost : host);
}

/// A world that names no host, or its own loopback address, runs beside the account service.
inline std::string ReachableWorldHost(std::string_view host, std::string_view loginHost) {
    return host.empty() ? std::string(loginHost) : ReachableTicketHost(host, loginHost);
}

}  // namespace Tessaril::Client
