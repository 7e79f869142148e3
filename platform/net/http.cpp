#include "platform/net/http.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string_view>
#include <utility>

#include <curl/curl.h>

#include "base/log.h"
#include "base/uri.h"
#include "platform/net/transfers.h"

namespace Tessaril::Platform::Http {
namespace {

constexpr long MaxRedirects = 10;

/// The socket is read only a few times a frame, so each read must be able to take a lot.
constexpr long ReadBufferBytes = 256L * 1024;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

bool BreaksLine(std::string_view text) {
    return std::ranges::any_of(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

bool MayBeSent(const HttpRequest& request) {
    const std::string scheme = Uri::Scheme(request.Url);
    const auto breaksLine = [](const HttpHeader& header) {
        return BreaksLine(header.Name) || BreaksLine(header.Value);
    };
    return (scheme == "http" || scheme == "https") && !BreaksLine(request.Url) &&
           std::ranges::none_of(request.Headers, breaksLine);
}

HeaderList ListHeaders(const std::vector<HttpHeader>& headers) {
    // A name without a value holds back a header that libcurl would add by itself.
    HeaderList list(curl_slist_append(nullptr, "Expect:"), curl_slist_free_all);
    if (!list) throw std::bad_alloc();
    curl_slist_append(list.get(), "Content-Type:");
    for (const HttpHeader& header : headers) curl_slist_append(list.get(), (header.Name + ": " + header.Value).c_str());
    return list;
}

/// Taking fewer bytes than were offered ends the transfer with an error.
std::size_t Receive(const char* data, std::size_t /*size*/, std::size_t count, void* target) {
    Bytes& body = *static_cast<Bytes*>(target);
    if (count > MaxReplyBytes - body.size()) return 0;
    const ByteSpan bytes = AsBytes({data, count});
    try {
        body.insert(body.end(), bytes.begin(), bytes.end());
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return count;
}

void Configure(CURL* transfer, const HttpRequest& request, const HeaderList& headers, Bytes& body) {
    curl_easy_setopt(transfer, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(transfer, CURLOPT_HTTPHEADER, headers.get());
    if (request.Method == HttpMethod::Post) {
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.Body.c_str());
    }

    // libcurl itself verifies certificates, and drops "Authorization" when scheme, host or port change.
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, Uri::Scheme(request.Url) == "https" ? "https" : "http,https");

    // A proxy's loopback is not ours.
    const std::optional<std::string> host = Uri::Host(request.Url);
    if (host == "127.0.0.1" || host == "localhost" || host == "::1") curl_easy_setopt(transfer, CURLOPT_PROXY, "");

    curl_easy_setopt(transfer, CURLOPT_BUFFERSIZE, ReadBufferBytes);
    curl_easy_setopt(transfer, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxReplyBytes));
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &body);
}

}  // namespace

Task<HttpResponse> Send(HttpRequest request) {
    if (!MayBeSent(request)) {
        // Neither the address nor the header is shown: they may hold a secret.
        Log::Warning("[Tessaril] Pedido HTTP recusado: endereço ou cabeçalho inválido.");
        co_return HttpResponse{};
    }

    HttpResponse response;
    const HeaderList headers = ListHeaders(request.Headers);
    const Transfers::Handle transfer = Transfers::Create();
    Configure(transfer.get(), request, headers, response.Body);

    const bool completed = co_await Transfers::Current().Run(transfer, Transfers::Lane::Queued, request.TimeoutSeconds);
    if (!completed) co_return HttpResponse{};

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.Status = static_cast<int>(status);
    co_return response;
}

}  // namespace Tessaril::Platform::Http
