#pragma once

#include <cstdint>
#include <string>

namespace Tessaril::Shared {

/// Why a game connection ended. The client sets `ClientClosed` and `ConnectionLost`; the rest come from the server,
/// which may also send a value that has no name here.
enum class DisconnectReason : std::uint8_t {
    Unknown,
    ClientClosed,
    ConnectionLost,
    ServerShutdown,
    Idle,
    InvalidPacket,
    RateLimited,
    SendQueueFull,
    HandshakeRequired,
    HandshakeTimeout,
    VersionMismatch,
    InvalidToken,
    UnsupportedMessage,
    ServerFull,
    LoggedInElsewhere,
    Kicked,
    Banned,
};

/// The enumerator's name, or the decimal value when it has none.
std::string ToString(DisconnectReason reason);

}  // namespace Tessaril::Shared
