/*
 * Turns a disconnect reason into readable text by using its value as an index into a table of
 * names.
 */
#include "shared/protocol/disconnect_reason.h"

#include <array>
#include <cstddef>

namespace Tessaril::Shared {

std::string ToString(DisconnectReason reason) {
    static constexpr std::array Names = {
        "Unknown",         "ClientClosed", "ConnectionLost",     "ServerShutdown",    "Idle",
        "InvalidPacket",   "RateLimited",  "SendQueueFull",      "HandshakeRequired", "HandshakeTimeout",
        "VersionMismatch", "InvalidToken", "UnsupportedMessage", "ServerFull",        "LoggedInElsewhere",
        "Kicked",          "Banned",
    };
    // Compares the count, not the order, so a new name must go in at its enumerator's place. An
    // enumerator added after `Banned` passes unnoticed until this line names it instead.
    static_assert(Names.size() == static_cast<std::size_t>(DisconnectReason::Banned) + 1);

    // The server may send a value without a name: 16 gives "Banned", 17 gives "17".
    const auto index = static_cast<std::size_t>(reason);
    return index < Names.size() ? Names[index] : std::to_string(index);
}

}  // namespace Tessaril::Shared
