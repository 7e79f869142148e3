/*
 * Times a TCP connect by giving libcurl an http address and having it stop once connected. Host
 * and port are checked before a transfer is made, and the transfer runs in the immediate lane,
 * where no limit per host adds waiting to the measured time.
 */
#include "platform/net/tcp_probe.h"

#include <chrono>
#include <memory>

#include <curl/curl.h>

#include "platform/net/transfers.h"

namespace Tessaril::Platform::TcpProbe {
namespace {

using Address = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// Set part by part, so that no host can smuggle in another port or user. Null when either is not valid.
Address AddressOf(const std::string& host, int port) {
    // A host with a colon is taken as an IPv6 literal, which a URL needs in brackets: "::1"
    // becomes "[::1]".
    const std::string urlHost = host.find(':') == std::string::npos ? host : '[' + host + ']';
    Address address(curl_url(), curl_url_cleanup);
    const bool valid = !host.empty() && curl_url_set(address.get(), CURLUPART_SCHEME, "http", 0) == CURLUE_OK &&
                       curl_url_set(address.get(), CURLUPART_HOST, urlHost.c_str(), 0) == CURLUE_OK &&
                       curl_url_set(address.get(), CURLUPART_PORT, std::to_string(port).c_str(), 0) == CURLUE_OK;
    if (!valid) address.reset();
    return address;
}

}  // namespace

Task<std::optional<int>> TimeConnect(std::string host, int port, double timeoutSeconds) {
    const Address address = AddressOf(host, port);
    if (!address) co_return std::nullopt;

    // Declared after `address`, so the transfer is cleaned up before the address it was lent.
    const Transfers::Handle transfer = Transfers::Create();
    curl_easy_setopt(transfer.get(), CURLOPT_CURLU, address.get());
    curl_easy_setopt(transfer.get(), CURLOPT_CONNECT_ONLY, 1L);
    // An empty proxy overrides the environment's; otherwise the proxy's connect would be timed.
    curl_easy_setopt(transfer.get(), CURLOPT_PROXY, "");

    const auto start = std::chrono::steady_clock::now();
    const bool connected = co_await Transfers::Current().Run(transfer, Transfers::Lane::Immediate, timeoutSeconds);
    if (!connected) co_return std::nullopt;
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Fractions are cut off: 12.9 ms gives 12, and 0 is a success.
    co_return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace Tessaril::Platform::TcpProbe
