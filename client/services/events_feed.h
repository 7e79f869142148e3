#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/task.h"
#include "shared/protocol/event_messages.h"

/// The timed events as the account service announces them before play.
namespace Tessaril::Client::EventsFeed {

/// Drops events without an id. Raises `JsonError` when anything in the array has the wrong type.
std::vector<EventView> Parse(const Json& list);

/// Asks without signing in. None when the service fails or sends no array, and, with a warning, when the array is
/// faulty.
Task<std::optional<std::vector<EventView>>> Fetch(std::string loginUrl);

}  // namespace Tessaril::Client::EventsFeed
