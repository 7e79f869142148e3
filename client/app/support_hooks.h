#pragma once

#include <string>
#include <string_view>

#include "base/task.h"
#include "client/services/login_api.h"
#include "client/ui/support/support_screenshot.h"

namespace Tessaril::Client {

class GameConnection;
class LiveWorld;
class Notices;
class PlayerState;
class Session;
struct Panels;

/// The screen as it is once the next frame is drawn. Empty, with a warning, when that fails.
Task<SupportScreenshot> CaptureSupportScreenshot();

/// The player's line to the staff: the support window, its unread replies, and what administrators say.
class SupportHooks {
public:
    static constexpr float SupportPollSeconds = 60;
    /// Of the chat lines that the client writes itself.
    static constexpr int SystemSpeakerId = -1;

    struct Links {
        const Client::Session& Session;
        GameConnection& Connection;
        const LiveWorld& World;
        const PlayerState& Player;
        Client::Panels& Panels;
        Client::Notices& Notices;
    };

    explicit SupportHooks(const Links& links);

    /// Takes a picture of the game, and then opens the window with it.
    void OpenSupport();
    /// What the staff is told about the player and the device.
    LoginApi::SupportContext SupportContext() const;

    /// Once a frame.
    void UpdateSupportPoll();
    /// Makes the next game ask at once.
    void ResetPoll() { _nextSupportPoll = 0; }

    /// False when `key` is none of the staff's.
    bool HandleAdminSystemMessage(std::string_view key, std::string_view argument);

private:
    Task<> CaptureAndOpenSupport();
    Task<> PollSupport();
    void OnSupportReply(const std::string& text, std::string_view ticket);
    void SystemChat(std::string text) const;

    Links _links;
    bool _capturing = false;
    bool _polling = false;
    float _nextSupportPoll = 0;  // Unscaled time.
    TaskScope _tasks;
};

}  // namespace Tessaril::Client
