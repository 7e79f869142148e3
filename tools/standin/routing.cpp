/*
 * Picks the endpoint for a request by comparing its path with route patterns segment by segment,
 * and turns what the endpoint returns or throws into a reply. Serve tries the routes in the order
 * they were added and stops at the first match, so a specific route must be added before a
 * wildcard that also covers it.
 */
#include "tools/standin/routing.h"

#include "base/number_format.h"
#include "base/text.h"

namespace Tessaril::StandIn {

bool Matches(std::string_view route, const Request& request) {
    if (const std::size_t blank = route.find(' '); !route.starts_with('/') && blank != std::string_view::npos) {
        if (route.substr(0, blank) != request.Method) return false;
        route.remove_prefix(blank + 1);
    }
    const std::vector<std::string_view> wanted = Text::Split(route, '/');
    const std::vector<std::string_view> given = Text::Split(request.Path, '/');
    for (std::size_t i = 0; i < wanted.size() && i < given.size(); ++i) {
        if (wanted[i] == "**") return true;
        if (wanted[i] != "*" && wanted[i] != given[i]) return false;
    }
    return wanted.size() == given.size();
}

std::int64_t Call::PathId() const {
    for (const std::string_view segment : Text::Split(Request.Path, '/')) {
        if (const auto id = Number::ParseInt<std::int64_t>(segment)) return *id;
    }
    return 0;
}

void Router::Add(std::string_view route, Endpoint endpoint) {
    _endpoints.emplace_back(route, std::move(endpoint));
}

Reply Router::Serve(const Request& request) const {
    try {
        for (const auto& [route, endpoint] : _endpoints) {
            if (!Matches(route, request)) continue;
            // Parsing within the try turns a malformed body into the 400 below.
            return {200, endpoint({request, request.Body.empty() ? Json() : Json::Parse(request.Body)})};
        }
        return {404};
    } catch (const Failure& failure) {
        return {failure.Status, JsonObject().Set("error", failure.what()).Serialize()};
    } catch (const JsonError&) {
        return {400};
    }
}

}  // namespace Tessaril::StandIn
