#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/json_writer.h"
#include "tools/standin/fwd.h"
#include "tools/standin/http_exchange.h"

namespace Tessaril::StandIn {

/// Ends a request with an error status and the text key that says why.
struct Failure : std::runtime_error {
    Failure(int status, const char* textKey) : std::runtime_error(textKey), Status(status) {}

    int Status;
};

inline void Expect(bool condition, int status, const char* textKey) {
    if (!condition) throw Failure(status, textKey);
}

/// A route is a path, optionally after a method. "*" stands for one segment, and a final "**" for all the rest.
bool Matches(std::string_view route, const Request& request);

/// A request on its way to an endpoint.
struct Call {
    const StandIn::Request& Request;
    Json Body;

    std::string Text(std::string_view member) const { return Body[member].String(); }
    /// The first segment of the path that is a number, else 0.
    std::int64_t PathId() const;
};

/// Hands each request to the endpoint of its route.
class Router {
public:
    /// Gives the body of a successful reply, or raises a `Failure`.
    using Endpoint = std::function<std::string(const Call&)>;

    void Add(std::string_view route, Endpoint endpoint);

    /// An endpoint that is a member function, giving JSON or nothing.
    template <class Service, class Member>
    void Add(std::string_view route, Service* service, Member member) {
        Add(route, [service, member](const Call& call) {
            if constexpr (std::is_void_v<std::invoke_result_t<Member, Service*, const Call&>>) {
                std::invoke(member, service, call);
                return JsonObject().Serialize();
            } else {
                return std::invoke(member, service, call).Serialize();
            }
        });
    }

    Reply Serve(const Request& request) const;

private:
    std::vector<std::pair<std::string, Endpoint>> _endpoints;
};

}  // namespace Tessaril::StandIn
