/*
 * Keeps support tickets in memory, serves them to the players who wrote them, and answers as
 * staff. A ticket goes to "open" with each player message, to "answered" with a staff reply and to
 * "closed" on request. Endpoints that name a ticket find it through Named, which also checks the
 * owner. Nothing here locks, so callers must already hold the lock that guards the realm.
 */
#include "tools/standin/support_desk.h"

#include <algorithm>

#include "base/date_time.h"
#include "base/encoding.h"
#include "base/text_fill.h"
#include "shared/rules/support_rules.h"

namespace Tessaril::StandIn {
namespace {

constexpr std::string_view StaffName = "Selene";
// Measured on the game clock, so advancing the game also brings the answer closer.
constexpr int StaffDelayMs = 5000;
constexpr std::string_view StaffAnswer = "Thank you! This is the local stand-in server, so nobody else will read this.";

}  // namespace

SupportDesk::SupportDesk(Realm& realm, const Accounts& accounts, Router& router) : _realm(realm), _accounts(accounts) {
    router.Add("GET /support/unread", this, &SupportDesk::Unread);
    router.Add("GET /support/tickets", this, &SupportDesk::List);
    router.Add("GET /support/tickets/*", this, &SupportDesk::Read);
    router.Add("POST /support/tickets", this, &SupportDesk::Open);
    router.Add("POST /support/tickets/*/messages", this, &SupportDesk::Append);
    router.Add("POST /support/tickets/*/close", this, &SupportDesk::Close);
}

void SupportDesk::StaffReply(std::int64_t id, std::string_view text) {
    Ticket* ticket = FindById(_tickets, id);
    if (ticket == nullptr) throw ArgumentError(Text::Concat("There is no ticket ", id, "."));
    ticket->Messages.push_back({"admin", std::string(text), false, DateTime::UtcNow().ToIso()});
    ticket->Status = "answered";
    ticket->Unread = true;
    // The ticket belongs to an account and not to a character, so each online character with that
    // e-mail address is told.
    for (const Player& player : _realm.OnlinePlayers()) {
        if (player.Email != ticket->Email) continue;
        _realm.Send(player, ItemMessages::SystemMessage("system.support_reply", std::to_string(id)));
    }
}

void SupportDesk::AnswerWaiting() {
    if (!_realm.Options.Staff) return;
    for (const Ticket& ticket : _tickets) {
        // StaffReply sets the status to "answered", which keeps the next tick from replying again.
        // A ticket waiting since 12000 is answered once the clock reaches 17000.
        if (ticket.Status == "open" && _realm.Now - ticket.WaitingSince >= StaffDelayMs)
            StaffReply(ticket.Id, StaffAnswer);
    }
}

// The dates come from the first and last message, so a ticket must have at least one. Open sees to
// that by adding the message before it stores the ticket.
JsonObject SupportDesk::Ticket::Summary() const {
    return JsonObject()
        .Set("id", Id)
        .Set("subject", Subject)
        .Set("category", Category)
        .Set("status", Status)
        .Set("unread", Unread)
        .Set("createdAt", Messages.front().CreatedAt)
        .Set("updatedAt", Messages.back().CreatedAt);
}

JsonObject SupportDesk::Unread(const Call& call) const {
    const std::string& email = _accounts.Authorize(call);
    const auto isUnread = [&email](const Ticket& ticket) { return ticket.Email == email && ticket.Unread; };
    return JsonObject().Set("count", std::ranges::count_if(_tickets, isUnread));
}

JsonArray SupportDesk::List(const Call& call) const {
    const std::string& email = _accounts.Authorize(call);
    JsonArray list;
    // Tickets are stored in the order they were opened, so going backwards lists the newest first.
    for (const Ticket& ticket : _tickets | std::views::reverse) {
        if (ticket.Email == email) list.Add(ticket.Summary());
    }
    return list;
}

JsonObject SupportDesk::Read(const Call& call) {
    Ticket& ticket = Named(call);
    // Cleared before the summary is built, so this very reply already reports the ticket as read.
    ticket.Unread = false;
    JsonArray messages;
    for (const Message& message : ticket.Messages) {
        messages.Add(JsonObject()
                         .Set("author", message.Author)
                         .Set("name", message.Author == "admin" ? StaffName : "")
                         .Set("body", message.Body)
                         .Set("hasScreenshot", message.HasScreenshot)
                         .Set("createdAt", message.CreatedAt));
    }
    return ticket.Summary().Set("canReply", SupportRules::PlayerCanReply(ticket.Status)).Set("messages", messages);
}

JsonObject SupportDesk::Open(const Call& call) {
    // Ids count up from 1: with two tickets stored, the next is 3. They stay unique only as long
    // as no ticket is erased. The braces evaluate from left to right, so a caller without
    // authorization is turned away before the fields are read.
    Ticket ticket{std::ssize(_tickets) + 1, _accounts.Authorize(call), call.Text("category"), call.Text("subject")};
    Expect(SupportRules::IsValidCategory(ticket.Category) && SupportRules::IsValidSubject(ticket.Subject), 400,
           "support.invalid");
    AddPlayerMessage(ticket, call);
    // The ticket is stored only after the checks, so a rejected one uses up no id.
    return JsonObject().Set("id", _tickets.emplace_back(std::move(ticket)).Id);
}

void SupportDesk::Append(const Call& call) {
    Ticket& ticket = Named(call);
    Expect(SupportRules::PlayerCanReply(ticket.Status), 409, "support.closed");
    // This also reopens an answered ticket and restarts the wait for staff.
    AddPlayerMessage(ticket, call);
}

void SupportDesk::Close(const Call& call) {
    Named(call).Status = "closed";
}

SupportDesk::Ticket& SupportDesk::Named(const Call& call) {
    const std::string& email = _accounts.Authorize(call);
    Ticket* ticket = FindById(_tickets, call.PathId());
    // A ticket of another account gets the same 404 as a missing one, so the reply does not reveal
    // that it exists. A path without a number gives id 0, which no ticket has.
    Expect(ticket != nullptr && ticket->Email == email, 404, "support.not_found");
    return *ticket;
}

void SupportDesk::AddPlayerMessage(Ticket& ticket, const Call& call) const {
    const std::string body = call.Text("message");
    const std::optional<Bytes> screenshot = FromBase64(call.Text("screenshot"));
    // All checks come before the first change, so a rejected message leaves the ticket untouched.
    // The decoded screenshot must be smaller than the maximum, not equal to it.
    Expect(
        SupportRules::IsValidMessage(body) && screenshot && std::ssize(*screenshot) < SupportRules::ScreenshotMaxBytes,
        400, "support.invalid");
    // Only whether there was a screenshot is kept, and its bytes are dropped.
    ticket.Messages.push_back({"player", body, !screenshot->empty(), DateTime::UtcNow().ToIso()});
    ticket.Status = "open";
    ticket.WaitingSince = _realm.Now;
}

}  // namespace Tessaril::StandIn
