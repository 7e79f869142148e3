/*
 * Encodes and decodes the messages that open, probe and close a connection. The client starts with
 * its protocol version and session token, and the result tells it whether it was accepted and
 * which version the server speaks. The remaining messages measure the round trip, ask to leave,
 * carry a developer command or announce a disconnect.
 */
#include "shared/protocol/messages.h"

#include "shared/protocol/packet_writer.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared::Messages {

// The version is the caller's to give; ProtocolVersion is not filled in here, unlike in
// HandshakeResult.
Frame Handshake(std::uint16_t version, std::string_view sessionToken) {
    return PacketWriter(Opcode::Handshake).WriteUInt16(version).WriteString(sessionToken).ToArray();
}

HandshakePayload ReadHandshake(PacketReader& r) {
    return {.Version = r.ReadUInt16(), .SessionToken = r.ReadString()};
}

Frame Ping(std::int64_t clientTimestamp) {
    return PacketWriter(Opcode::Ping).WriteInt64(clientTimestamp).ToArray();
}

Frame Logout() {
    return PacketWriter(Opcode::Logout).ToArray();
}

Frame DevCommand(std::string_view command) {
    return PacketWriter(Opcode::DevCommand).WriteString(command).ToArray();
}

std::string ReadDevCommand(PacketReader& r) {
    return r.ReadString();
}

// Adds this build's ProtocolVersion even when `ok` is false, so a refused client can still compare
// versions.
Frame HandshakeResult(bool ok, std::int64_t sessionId) {
    return PacketWriter(Opcode::HandshakeResult)
        .WriteBool(ok)
        .WriteInt64(sessionId)
        .WriteUInt16(ProtocolVersion)
        .ToArray();
}

HandshakeResultPayload ReadHandshakeResult(PacketReader& r) {
    return {.Ok = r.ReadBool(), .SessionId = r.ReadInt64(), .ProtocolVersion = r.ReadUInt16()};
}

// Same layout as Ping under another opcode; the timestamp must go back unchanged for the client to
// subtract it from its own clock.
Frame Pong(std::int64_t clientTimestamp) {
    return PacketWriter(Opcode::Pong).WriteInt64(clientTimestamp).ToArray();
}

// A negative wait is sent as 0, and 70000 seconds as 65535.
Frame LogoutResult(bool allowed, int secondsLeft) {
    return PacketWriter(Opcode::LogoutResult).WriteBool(allowed).WriteUInt16(Wire::Clamp16(secondsLeft)).ToArray();
}

LogoutResultPayload ReadLogoutResult(PacketReader& r) {
    return {.Allowed = r.ReadBool(), .SecondsLeft = r.ReadUInt16()};
}

Frame Disconnect(DisconnectReason reason) {
    return PacketWriter(Opcode::Disconnect).WriteEnum(reason).ToArray();
}

DisconnectReason ReadDisconnect(PacketReader& r) {
    return r.ReadEnum<DisconnectReason>();
}

}  // namespace Tessaril::Shared::Messages
