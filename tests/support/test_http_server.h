#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tessaril::Testing {

/// A real HTTP server on a free loopback port. It records requests, and answers 404 where no reply is set.
class TestHttpServer {
public:
    struct Request {
        std::string Method;
        std::string Target;  ///< Path and query, as sent.
        std::map<std::string, std::string> Headers;
        std::string Body;
    };

    struct Reply {
        std::string Body{};
        int Status = 200;
        std::string Location{};
        /// When larger than the body, the connection breaks after the body.
        std::size_t ClaimedLength = 0;
        /// Sends the body again and again, without a length, for as long as the client reads.
        bool Endless = false;
        /// Not sent before `Release`.
        bool Held = false;
    };

    TestHttpServer();
    ~TestHttpServer();

    int Port() const;
    std::string Url() const;

    /// `path` is unescaped and has no query.
    void Set(const std::string& path, Reply reply);
    void Release();

    std::vector<Request> Requests() const;
    /// The targets asked for since the last call, which `Requests` then forgets.
    std::vector<std::string> TakeTargets();

private:
    struct State;

    std::unique_ptr<State> _state;
};

/// Refuses connections: ports this low are never handed out.
inline constexpr int ClosedPort = 1;
inline constexpr const char* ClosedUrl = "http://127.0.0.1:1";

}  // namespace Tessaril::Testing
