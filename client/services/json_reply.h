#pragma once

#include "base/bytes.h"
#include "base/json.h"
#include "base/text.h"

namespace Tessaril::Client {

/// Absent when the body is empty or not JSON.
inline Json ParseReply(ByteSpan body) {
    try {
        return Json::Parse(Text::Sanitize(AsText(body)));
    } catch (const JsonError&) {
        return {};
    }
}

}  // namespace Tessaril::Client
