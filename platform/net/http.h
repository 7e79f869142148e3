#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/task.h"

namespace Tessaril::Platform {

enum class HttpMethod : std::uint8_t { Get, Post };

struct HttpHeader {
    std::string Name;
    std::string Value;
};

struct HttpRequest {
    HttpMethod Method = HttpMethod::Get;
    std::string Url{};
    std::vector<HttpHeader> Headers{};
    std::string Body{};          ///< Of a POST.
    double TimeoutSeconds = 10;  ///< For the whole exchange, in real time.
};

struct HttpResponse {
    /// 0 when no whole reply came: no connection, a time-out, a reply too large, or a request that may not be sent.
    int Status = 0;
    Bytes Body{};
};

namespace Http {

inline constexpr std::size_t MaxReplyBytes = std::size_t{256} << 20U;

/// Completes on the main thread and never raises; dropping the task cancels the request. Only http and https are
/// spoken, with certificates verified, and a request with a line break in a header is refused. Redirects are followed,
/// but never from https to http, and "Authorization" stays with the first origin.
Task<HttpResponse> Send(HttpRequest request);

}  // namespace Http
}  // namespace Tessaril::Platform
