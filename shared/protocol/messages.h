#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/protocol/disconnect_reason.h"
#include "shared/protocol/frame.h"
#include "shared/protocol/packet_reader.h"

namespace Tessaril::Shared {

struct HandshakePayload {
    std::uint16_t Version = 0;
    std::string SessionToken{};

    bool operator==(const HandshakePayload&) const = default;
};

struct HandshakeResultPayload {
    bool Ok = false;
    std::int64_t SessionId = 0;
    std::uint16_t ProtocolVersion = 0;

    bool operator==(const HandshakeResultPayload&) const = default;
};

struct LogoutResultPayload {
    bool Allowed = false;
    int SecondsLeft = 0;  ///< Until leaving is allowed.

    bool operator==(const LogoutResultPayload&) const = default;
};

/// The messages of the connection itself.
namespace Messages {

inline constexpr std::uint16_t ProtocolVersion = 18;

// Client to server.

Frame Handshake(std::uint16_t version, std::string_view sessionToken);
HandshakePayload ReadHandshake(PacketReader& r);

/// The timestamp counts 100 ns ticks since 0001-01-01 UTC; the server only echoes it.
Frame Ping(std::int64_t clientTimestamp);

Frame Logout();

Frame DevCommand(std::string_view command);
std::string ReadDevCommand(PacketReader& r);

// Server to client.

Frame HandshakeResult(bool ok, std::int64_t sessionId);
HandshakeResultPayload ReadHandshakeResult(PacketReader& r);

Frame Pong(std::int64_t clientTimestamp);

/// `secondsLeft` is clamped into 0..65535.
Frame LogoutResult(bool allowed, int secondsLeft);
LogoutResultPayload ReadLogoutResult(PacketReader& r);

Frame Disconnect(DisconnectReason reason);
DisconnectReason ReadDisconnect(PacketReader& r);

}  // namespace Messages

}  // namespace Tessaril::Shared
