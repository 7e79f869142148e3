#pragma once

#include <string>
#include <vector>

#include "tools/standin/accounts.h"

namespace Tessaril::StandIn {

/// Support tickets.
class SupportDesk {
public:
    SupportDesk(Realm& realm, const Accounts& accounts, Router& router);

    /// Raises `ArgumentError` when there is no such ticket.
    void StaffReply(std::int64_t id, std::string_view text);
    /// With `Options::Staff`, answers the tickets whose authors have waited a moment.
    void AnswerWaiting();

private:
    struct Message {
        std::string Author;
        std::string Body;
        bool HasScreenshot = false;
        std::string CreatedAt;
    };

    struct Ticket {
        std::int64_t Id = 0;
        std::string Email;
        std::string Category;
        std::string Subject;
        std::string Status = "open";
        bool Unread = false;
        Moment WaitingSince = 0;
        std::vector<Message> Messages{};

        JsonObject Summary() const;
    };

    JsonObject Unread(const Call& call) const;
    JsonArray List(const Call& call) const;
    JsonObject Read(const Call& call);
    JsonObject Open(const Call& call);
    void Append(const Call& call);
    void Close(const Call& call);

    /// The caller's ticket that the path names.
    Ticket& Named(const Call& call);
    void AddPlayerMessage(Ticket& ticket, const Call& call) const;

    Realm& _realm;
    const Accounts& _accounts;
    std::vector<Ticket> _tickets;
};

}  // namespace Tessaril::StandIn
