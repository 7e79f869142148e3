#pragma once

#include <string>
#include <vector>

#include "tools/standin/http_exchange.h"

namespace Tessaril::Testing {

/// What a broken or hostile web service may answer in place of any endpoint: every member the client reads, of the
/// wrong kind; a list of them; nesting deeper than any parser allows; nothing; an error; no connection at all.
inline std::vector<StandIn::Reply> HostileReplies() {
    const std::string mistyped =
        R"({"token":5,"error":[],"id":"x","name":7,"host":{},"port":"x","ticket":[],"protocol":[],)"
        R"("content":5,"files":[1],"version":{},"clientId":4,"unread":"x","level":1e99,"verify":"x",)"
        R"("count":"x","messages":{},"status":3,"canReply":"x"})";
    return {{200, mistyped},
            {200, "[" + mistyped + ",null,7]"},
            {200, std::string(100'000, '[')},
            {200, ""},
            {500, mistyped},
            {0, "{}"}};
}

}  // namespace Tessaril::Testing
