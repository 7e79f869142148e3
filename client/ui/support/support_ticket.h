#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/json.h"

namespace Tessaril::Client {

struct TicketMessage {
    enum class Author : std::uint8_t { Player, Admin, System, Unknown };

    Author From = Author::Player;
    std::string Name{};  ///< Of the member of staff.
    std::string Body{};
    std::optional<DateTime> CreatedAt{};
    bool HasScreenshot = false;
};

/// A ticket as the account service tells it. The entries of the list come without messages.
struct SupportTicket {
    std::optional<std::int64_t> Id{};
    std::string Category{};
    std::string Subject{};
    std::string Status{};
    bool Unread = false;
    bool CanReply = true;
    std::optional<DateTime> CreatedAt{};
    std::optional<DateTime> UpdatedAt{};
    std::vector<TicketMessage> Messages{};
};

// A member of the wrong kind reads as a missing one, so that one odd ticket does not hide the others.

SupportTicket ReadTicket(const Json& ticket);
/// Empty when `list` is no array.
std::vector<SupportTicket> ReadTickets(const Json& list);

/// In the current language, else in Portuguese, else `id` itself.
std::string_view CategoryLabel(std::string_view id);

/// "05/03 11:07" on the device's clock, month first in English. Short enough never to allocate.
std::string FormatDate(const std::optional<DateTime>& time);

}  // namespace Tessaril::Client
