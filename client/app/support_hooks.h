#pragma once

#include <string>
#include <string_view>

namespace Tessaril::Client {

class GameConnection;
class Notices;
struct Panels;

/// The player's line to the staff: the support window, its unread replies, and what administrators say.
class SupportHooks {
public:
    /// Of the chat lines that the client writes itself.
    static constexpr int SystemSpeakerId = -1;

    struct Links {
        GameConnection& Connection;
        Client::Panels& Panels;
        Client::Notices& Notices;
    };

    explicit SupportHooks(const Links& links);

    /// False when `key` is none of the staff's.
    bool HandleAdminSystemMessage(std::string_view key, std::string_view argument);

private:
    void SystemChat(std::string text) const;

    Links _links;
};

}  // namespace Tessaril::Client
