/*
 * Opens, watches, restores and closes the single connection to the game server. `Enter` turns a
 * ticket into a connected client, which `Adopt` installs; after that the per-frame calls read from
 * it, ping it and check it. `Supervise` turns a due exit, a loss or a long silence into either a
 * reconnection or `LeaveGame`. `_reconnection` lives from the loss until the world is entered
 * again or the game is left, so for part of that time `_net` is null and for part it already holds
 * the new client.
 */
#include "client/app/game_connection.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/date_time.h"
#include "base/log.h"
#include "client/app/sound_cues.h"
#include "client/content/l10n.h"
#include "client/services/addresses.h"
#include "platform/app/time.h"
#include "shared/protocol/messages.h"

namespace Tessaril::Client {

namespace {

constexpr float FirstRetrySeconds = 0.5f;
constexpr int MaxRetrySeconds = 5;

// Any other reason, such as a kick or a ban, ends the game instead of starting a reconnection.
bool CanReconnect(DisconnectReason reason) {
    return reason == DisconnectReason::ConnectionLost || reason == DisconnectReason::ServerShutdown ||
           reason == DisconnectReason::Idle;
}

/// No answer, or trouble of the service's own: asking again may help.
bool IsPassingFailure(const ApiResult& result) {
    return result.Status == 0 || result.Status >= 500;
}

}  // namespace

Task<> GameConnection::Enter(ApiResult ticket) {
    _session.Screen = AppScreen::Connecting;
    std::unique_ptr<TcpGameClient> client;
    try {
        client = co_await ConnectWithTicket(std::move(ticket));
    } catch (const JsonError& error) {
        Log::Warning("[Tessaril] Bilhete de entrada inválido: {}", error.what());
    }

    // The client is null both for a malformed reply and for a server that could not be reached, so
    // both end with the same message.
    if (client) {
        Adopt(std::move(client));
    } else {
        LeaveGame(L10n::T(ApiResult::NetworkErrorKey));
    }
}

// The three fields are read outside the `try`, so a malformed reply raises `JsonError` to the
// caller, while a failed connection or handshake is logged and becomes null.
Task<std::unique_ptr<TcpGameClient>> GameConnection::ConnectWithTicket(ApiResult reply) {
    const std::string ticket = reply.Body["ticket"].Required().String();
    const std::string host = ReachableTicketHost(reply.Body["host"].Required().String(), _session.LoginHostName());
    const int port = reply.Body["port"].Required().Int();

    auto client = std::make_unique<TcpGameClient>();
    try {
        Frame handshake = Messages::Handshake(Messages::ProtocolVersion, ticket);
        const Task<> connecting = client->ConnectAsync(host, port);
        co_await connecting;
        co_await client->SendAsync(std::move(handshake));
    } catch (const std::exception& error) {
        Log::Warning("[Tessaril] Falha ao conectar em {}:{}: {}", host, port, error.what());
        client.reset();
    }
    co_return client;
}

void GameConnection::Adopt(std::unique_ptr<TcpGameClient> client) {
    Disconnect();
    _net = std::move(client);
    // Zero makes the next `PingWhenDue` send at once instead of waiting out the previous
    // connection's interval.
    _nextPing = 0;
    // Both clocks start afresh, or the silence of the old connection would count against the new
    // one.
    _lastServerPacketAt = _connectedAt = Time::Unscaled();
}

// The timer goes first because its callback holds a reference to the client. An exit still waiting
// for an answer is forgotten along with the connection that would have brought it.
void GameConnection::Disconnect() {
    _backgroundPing.reset();
    _net.reset();
    _exitPending = _exitReady = ExitAction::None;
}

void GameConnection::Send(Frame frame) {
    if (!IsConnected()) return;
    SoundCues::SoundForAction(frame);
    _net->Send(std::move(frame));
}

std::optional<Body> GameConnection::Receive() {
    if (!_net) return std::nullopt;
    std::optional<Body> body = _net->Incoming().TryDequeue();
    // Whatever the body holds, its arrival counts as a sign of life for `ServerSilent`.
    if (body) _lastServerPacketAt = Time::Unscaled();
    return body;
}

bool GameConnection::Supervise() {
    if (!_net) return false;

    // An exit the server has not answered within 5 s is carried out anyway, so a mute server
    // cannot keep the player in.
    if (_exitPending != ExitAction::None && Time::Unscaled() - _exitAskedAt > ExitWaitSeconds) {
        _exitReady = std::exchange(_exitPending, ExitAction::None);
    }
    if (_exitReady != ExitAction::None) {
        DoExit(std::exchange(_exitReady, ExitAction::None));
        return false;
    }

    if (!_net->IsConnected()) {
        // The server's last words may have come in since the queue was emptied. They decide what the close means.
        if (_net->Incoming().Empty()) OnLost(_net->DisconnectReason().value_or(DisconnectReason::ConnectionLost));
        // Also reached while bodies are still queued. `_net` is kept then, so `Receive` can take
        // them and a later call deals with the loss.
        return false;
    }
    if (ServerSilent() || KeptWaitingToEnter()) {
        OnLost(DisconnectReason::ConnectionLost);
        return false;
    }
    return true;
}

// Pings go out every 5 s and each received body renews the clock, so more than 12 s without one
// spans at least two pings.
bool GameConnection::ServerSilent() const {
    const float silence = Time::Unscaled() - _lastServerPacketAt;
    if (Reconnecting() || silence <= ServerSilenceSeconds) return false;
    Log::Warning("[Tessaril] Nada do servidor há {:.1f} s: conexão travada", silence);
    return true;
}

// The waiting screen has no way out, so a server that answers pings but never lets the player in must not hold it.
bool GameConnection::KeptWaitingToEnter() const {
    const float waited = Time::Unscaled() - _connectedAt;
    if (_session.Screen != AppScreen::Connecting || waited <= EnterWorldWaitSeconds) return false;
    Log::Warning("[Tessaril] Sem entrada no mundo após {:.1f} s de conexão", waited);
    return true;
}

void GameConnection::OnLost(DisconnectReason reason) {
    if (!TryStartReconnect(reason)) LeaveGame(DisconnectText(reason));
}

std::string GameConnection::DisconnectText(DisconnectReason reason) {
    // Taken out whatever the reason is, so an administrator's text cannot turn up at a later,
    // unrelated disconnect.
    const std::optional<std::string> explanation = std::exchange(_adminDisconnectText, std::nullopt);
    const std::string& text = L10n::T(L10n::DisconnectKey(reason));
    const bool byAdministrator = reason == DisconnectReason::Kicked || reason == DisconnectReason::Banned;
    return byAdministrator && explanation ? Text::Concat(text, "\n", *explanation) : text;
}

// Only a signed-in player with a character who was already in the world is reconnected. A loss
// during the first entry returns false, and `OnLost` then leaves the game.
bool GameConnection::TryStartReconnect(DisconnectReason reason) {
    if (!CanReconnect(reason) || _session.CharacterId() == 0 || !_session.SignedIn()) return false;
    if (_session.Screen != AppScreen::InGame) return false;

    // Makes `_net` null, which `UpdateReconnect` requires before it starts an attempt.
    Disconnect();
    // A connection lost again before the world was entered continues the same reconnection:
    // `Since` stays, so the 60 s limit still counts from the first loss.
    if (_reconnection) {
        ScheduleRetry();
    } else {
        _reconnection = Reconnection{.Since = Time::Unscaled(), .NextAt = Time::Unscaled() + FirstRetrySeconds};
        Log::Warning("[Tessaril] Conexão perdida ({}): reconectando", ToString(reason));
    }
    return true;
}

void GameConnection::ScheduleRetry() {
    // The wait grows with the attempts already made: after the first it is min(1 + 1, 5) = 2 s,
    // after the fourth and later ones 5 s.
    _reconnection->NextAt = Time::Unscaled() + static_cast<float>(std::min(_reconnection->Try + 1, MaxRetrySeconds));
}

// A new connection that waits for the world is not timed: only the world, its loss or the overlay's cancel ends it.
void GameConnection::UpdateReconnect() {
    if (!_reconnection || _net) return;
    // Checked before `Busy`, so the time limit also ends an attempt that is still under way.
    if (Time::Unscaled() - _reconnection->Since > ReconnectGiveUpSeconds) {
        LeaveGame(DisconnectText(DisconnectReason::ConnectionLost));
    } else if (!_reconnection->Busy && Time::Unscaled() >= _reconnection->NextAt) {
        _attempts.Start(ReconnectAttempt());
    }
}

// Leaving the game cancels the attempt, so the reconnection is still on whenever it resumes.
Task<> GameConnection::ReconnectAttempt() {
    _reconnection->Busy = true;
    ++_reconnection->Try;

    std::unique_ptr<TcpGameClient> client;
    try {
        ApiResult reply = co_await _session.Api->Play(_session.CharacterId());
        if (reply.Ok()) {
            client = co_await ConnectWithTicket(std::move(reply));
        } else if (!IsPassingFailure(reply)) {
            // A 401 leaves without a message of its own here; other refusals show the reply's
            // error.
            LeaveGame(reply.Status == 401 ? std::string() : L10n::T(reply.ErrorKey()));
            _session.SessionExpired(reply);
            // `LeaveGame` has reset `_reconnection`, which the code below would dereference.
            co_return;
        }
    } catch (const JsonError& error) {
        Log::Warning("[Tessaril] Tentativa de reconexão {} falhou: {}", _reconnection->Try, error.what());
    }

    _reconnection->Busy = false;
    if (client) {
        // `_reconnection` stays set until `ReconnectDone`, since being connected is not yet being
        // back in the world.
        Adopt(std::move(client));
    } else {
        ScheduleRetry();
    }
}

// Called on every successful world entry, so a first entry, with nothing to reconnect, returns at
// once.
void GameConnection::ReconnectDone() {
    if (!_reconnection) return;
    Log::Info("[Tessaril] Reconectado em {:.1f} s ({} tentativa(s))", Time::Unscaled() - _reconnection->Since,
              _reconnection->Try);
    _reconnection.reset();
}

int GameConnection::ReconnectSecondsLeft() const {
    if (!_reconnection) return 0;
    // Rounded up: lost at 100 and asked at 112.3 gives 47.7, shown as 48. It stops at 0 once the
    // limit has passed.
    return std::max(0, static_cast<int>(std::ceil(_reconnection->Since - Time::Unscaled() + ReconnectGiveUpSeconds)));
}

void GameConnection::RequestExit(ExitAction action) {
    if (!IsConnected()) {
        DoExit(action);
        return;
    }
    _exitPending = action;
    _exitAskedAt = Time::Unscaled();
    Send(Messages::Logout());
}

// A permitted exit is only marked here; `Supervise` performs it. An answer that no exit was
// waiting for, for example after the 5 s ran out, changes nothing.
bool GameConnection::OnLogoutResult(bool allowed) {
    const ExitAction asked = std::exchange(_exitPending, ExitAction::None);
    if (asked == ExitAction::None) return false;
    if (allowed) _exitReady = asked;
    return !allowed;
}

void GameConnection::DoExit(ExitAction action) {
    if (action == ExitAction::SwitchCharacter) {
        LeaveGame("");
    } else {
        Logout();
    }
}

void GameConnection::Logout() {
    // Between two attempts to reconnect there is a world to leave, but no connection.
    if (_net || _session.Screen == AppScreen::InGame) LeaveGame("");
    _session.SignOut();
}

// Attempts are cancelled before `_reconnection` is reset, because a resumed attempt would
// dereference it. `Left` is raised with the connection already closed but the old `Screen` still
// set.
void GameConnection::LeaveGame(std::string message) {
    _attempts.CancelAll();
    _reconnection.reset();
    Disconnect();
    Left.Raise();
    _session.Message = std::move(message);
    _session.Screen = _session.SignedIn() ? AppScreen::Characters : AppScreen::Login;
}

Frame GameConnection::NewPing() {
    const std::int64_t now = DateTime::UtcNow().Ticks();
    _pingSentAt = now;
    return Messages::Ping(now);
}

void GameConnection::PingWhenDue() {
    if (Time::Unscaled() < _nextPing) return;
    _nextPing = Time::Unscaled() + PingSeconds;
    Send(NewPing());
}

float GameConnection::PingAgeMs() const {
    return static_cast<float>(DateTime::UtcNow().Ticks() - _pingSentAt) / DateTime::TicksPerMillisecond;
}

// On return the silence clock restarts, or time spent in the background could be taken for a dead
// server, and a ping is due at once.
void GameConnection::OnPaused(bool paused) {
    _backgroundPing.reset();
    if (paused) {
        StartBackgroundPing();
    } else {
        _nextPing = 0;
        _lastServerPacketAt = Time::Unscaled();
    }
}

void GameConnection::StartBackgroundPing() {
    if (!IsConnected() || _session.Screen != AppScreen::InGame) return;
    // The callback uses the client directly and not `_net`, so the timer must be reset before the
    // client is destroyed or replaced. Once `elapsed` passes 120 it sends nothing more.
    _backgroundPing.emplace(PingSeconds, [this, &net = *_net](double elapsed) {
        if (elapsed <= BackgroundPingSeconds && net.IsConnected()) net.Send(NewPing());
    });
}

}  // namespace Tessaril::Client
