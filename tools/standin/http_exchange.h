#pragma once

#include <string>

namespace Tessaril::StandIn {

struct Request {
    std::string Method{};
    std::string Path{};    ///< Unescaped, and without the query.
    std::string Target{};  ///< As it was sent.
    std::string Authorization{};
    std::string Body{};
};

struct Reply {
    int Status = 200;  ///< 0 breaks the connection in the middle of the reply.
    std::string Body = "{}";
};

}  // namespace Tessaril::StandIn
