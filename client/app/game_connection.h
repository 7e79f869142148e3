#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/task.h"
#include "client/app/session.h"
#include "platform/net/pool_timer.h"
#include "shared/network/tcp_game_client.h"

namespace Tessaril::Client {

/// The one connection to the game server: opened with a ticket, kept alive, opened again when it is lost, and left.
/// It knows nothing of the world or the windows; they listen to `Left`.
class GameConnection {
public:
    enum class ExitAction : std::uint8_t { None, SwitchCharacter, Logout };

    static constexpr float PingSeconds = 5;
    static constexpr float BackgroundPingSeconds = 120;
    static constexpr float ServerSilenceSeconds = 12;
    /// How long a new connection may wait for the world to be entered: as long as a server may fall silent.
    static constexpr float EnterWorldWaitSeconds = ServerSilenceSeconds;
    static constexpr float ReconnectGiveUpSeconds = 60;
    static constexpr float ExitWaitSeconds = 5;

    explicit GameConnection(Session& session) : _session(session) {}

    /// Shows `Connecting` and connects with the reply to a play request. When that fails, also for a reply of the wrong
    /// shape, it leaves the game with the network error. Never raises.
    Task<> Enter(ApiResult ticket);

    /// Drops the frame unless connected.
    void Send(Frame frame);
    /// `Send`, for the world and the windows.
    SendFunction Sender() {
        return [this](Frame frame) { Send(std::move(frame)); };
    }

    /// Asks the server first, which refuses during a fight.
    void RequestExit(ExitAction action);
    /// Closes the connection, raises `Left`, and shows `message` on the character list or the sign-in screen.
    void LeaveGame(std::string message);
    /// Leaves the game, when in it, and signs out.
    void Logout();

    bool Reconnecting() const { return _reconnection.has_value(); }
    int ReconnectSecondsLeft() const;
    /// The time since the last ping went out.
    float PingAgeMs() const;

    // A frame, in this order.

    void UpdateReconnect();
    /// The oldest body that has not been taken yet.
    std::optional<Body> Receive();
    /// Performs a due exit, and reacts to silence and to loss. True when the connection is still there afterwards.
    bool Supervise();
    void PingWhenDue();

    // What the server said.

    /// The world was entered.
    void ReconnectDone();
    /// True when an exit was waiting for this answer and has been refused.
    bool OnLogoutResult(bool allowed);
    /// An administrator's reason, to be shown when the kick or ban closes the connection.
    void SetAdminDisconnectText(std::string text) { _adminDisconnectText = std::move(text); }

    /// No frames run in the background, so a timer pings for a while in their place.
    void OnPaused(bool paused);

    Event<> Left;

private:
    struct Reconnection {
        float Since = 0;
        float NextAt = 0;
        int Try = 0;
        bool Busy = false;
    };

    /// Null when the server cannot be reached. Raises `JsonError` for a reply without ticket, host or port.
    Task<std::unique_ptr<TcpGameClient>> ConnectWithTicket(ApiResult reply);
    void Adopt(std::unique_ptr<TcpGameClient> client);
    void Disconnect();
    bool IsConnected() const { return _net && _net->IsConnected(); }

    bool ServerSilent() const;
    bool KeptWaitingToEnter() const;
    void OnLost(DisconnectReason reason);
    std::string DisconnectText(DisconnectReason reason);

    bool TryStartReconnect(DisconnectReason reason);
    Task<> ReconnectAttempt();
    void ScheduleRetry();

    void DoExit(ExitAction action);
    void StartBackgroundPing();
    Frame NewPing();

    Session& _session;
    std::unique_ptr<TcpGameClient> _net;
    std::optional<Reconnection> _reconnection;
    std::optional<std::string> _adminDisconnectText;

    // Moments on the unscaled clock.
    float _lastServerPacketAt = 0;
    float _connectedAt = 0;
    float _nextPing = 0;
    float _exitAskedAt = 0;

    std::atomic<std::int64_t> _pingSentAt = 0;  // UTC ticks; the background ping writes it too.
    ExitAction _exitPending = ExitAction::None;
    ExitAction _exitReady = ExitAction::None;

    // Last, so that they stop before the client goes.
    std::optional<PoolTimer> _backgroundPing;
    TaskScope _attempts;
};

}  // namespace Tessaril::Client
