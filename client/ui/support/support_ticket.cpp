/*
 * Turns the account service's JSON into tickets and messages, and gives the text for their
 * categories and dates. ReadTickets calls ReadTicket for each entry, which reads the messages
 * through ReadMessage. Beneath them the small readers go through Member, where a value of the
 * wrong kind becomes an absent one and so takes the caller's fallback. Texts are cut on the way
 * in, so no single one grows past its limit.
 */
#include "client/ui/support/support_ticket.h"

#include "base/text.h"
#include "client/content/l10n.h"
#include "shared/rules/support_rules.h"

namespace Tessaril::Client {
namespace {

/// Twice the longest message that a player can write, and still within what the toolkit lays out.
constexpr std::size_t MaxBodyBytes = 12'000;
/// Of the names and identifiers that share a line with other things.
constexpr std::size_t MaxWordBytes = 256;

/// Absent unless `object` is one, and its member is of the kind that `isKind` asks for.
Json Member(const Json& object, std::string_view name, bool (Json::*isKind)() const) {
    Json member = object.IsObject() ? object[name] : Json();
    return (member.*isKind)() ? member : Json();
}

// A status of 5 is no string, so it reads as its fallback, "open". The cut comes last and counts
// bytes, not letters.
std::string ReadText(const Json& object, std::string_view name, std::size_t maxBytes, std::string_view fallback = {}) {
    return std::string(Text::LeftBytes(Member(object, name, &Json::IsString).String(fallback), maxBytes));
}

bool ReadFlag(const Json& object, std::string_view name, bool fallback = false) {
    return Member(object, name, &Json::IsBool).Bool(fallback);
}

std::optional<DateTime> ReadTime(const Json& object, std::string_view name) {
    return DateTime::Parse(ReadText(object, name, MaxWordBytes));
}

// The id has no fallback: a JsonError raised on the way gives an empty id, and the ticket itself
// is kept.
std::optional<std::int64_t> ReadId(const Json& ticket) {
    try {
        return Member(ticket, "id", &Json::IsInteger).Required().Int64();
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

TicketMessage::Author ReadAuthor(const Json& message) {
    using enum TicketMessage::Author;
    // A missing author counts as the player, while a name that is not known here gives Unknown.
    const std::string author = ReadText(message, "author", MaxWordBytes, "player");
    if (author == "player") return Player;
    if (author == "admin") return Admin;
    return author == "system" ? System : Unknown;
}

TicketMessage ReadMessage(const Json& message) {
    return {.From = ReadAuthor(message),
            .Name = ReadText(message, "name", MaxWordBytes),
            .Body = ReadText(message, "body", MaxBodyBytes),
            .CreatedAt = ReadTime(message, "createdAt"),
            .HasScreenshot = ReadFlag(message, "hasScreenshot")};
}

}  // namespace

SupportTicket ReadTicket(const Json& ticket) {
    SupportTicket read{.Id = ReadId(ticket),
                       .Category = ReadText(ticket, "category", MaxWordBytes),
                       .Subject = ReadText(ticket, "subject", MaxBodyBytes),
                       .Status = ReadText(ticket, "status", MaxWordBytes, "open"),
                       .Unread = ReadFlag(ticket, "unread"),
                       .CreatedAt = ReadTime(ticket, "createdAt"),
                       .UpdatedAt = ReadTime(ticket, "updatedAt")};
    // Set after the braces because the fallback needs the status already read. A canReply sent by
    // the service wins over the shared rule.
    read.CanReply = ReadFlag(ticket, "canReply", SupportRules::PlayerCanReply(read.Status));
    for (const Json& message : Member(ticket, "messages", &Json::IsArray).Items()) {
        read.Messages.push_back(ReadMessage(message));
    }
    return read;
}

std::vector<SupportTicket> ReadTickets(const Json& list) {
    std::vector<SupportTicket> tickets;
    if (!list.IsArray()) return tickets;
    for (const Json& ticket : list.Items()) tickets.push_back(ReadTicket(ticket));
    return tickets;
}

std::string_view CategoryLabel(std::string_view id) {
    if (id.empty()) return {};

    static Text::Buffer scratch;
    const std::string_view key = scratch.Concat("ui.support.category.", id);
    // A text equal to its key counts as not translated.
    if (const std::string& translated = L10n::T(key); translated != key) return translated;

    const auto portuguese = SupportRules::LabelsPtBr().find(id);
    // The view may point into `id` itself, so the caller's string must outlive it.
    return portuguese != SupportRules::LabelsPtBr().end() ? portuguese->second : id;
}

std::string FormatDate(const std::optional<DateTime>& time) {
    if (!time) return {};
    return time->ToLocal().Format(L10n::Locale() == "en" ? "MM/dd HH:mm" : "dd/MM HH:mm");
}

}  // namespace Tessaril::Client
