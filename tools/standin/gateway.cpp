/*
 * Every connection starts outside: its first message must be a handshake with the right protocol
 * version and a ticket from IssueTicket. After that, pings are answered here and the rest goes to
 * Game::Handle for the player whose visit uses the connection. Receive is the way in, and turns a
 * malformed packet into a disconnect. The realm decides who is online, while this class keeps the
 * tickets and the admitted ids.
 */
#include "tools/standin/gateway.h"

#include "base/string_map.h"
#include "shared/protocol/messages.h"
#include "tools/standin/game.h"

namespace Tessaril::StandIn {

std::string Gateway::IssueTicket(EntityId character) {
    return _tickets.emplace(Guid::New().ToString(), character).first->first;
}

void Gateway::Receive(IConnection& connection, BodyView body) {
    // Recording comes first, so messages that a silent realm ignores are kept too.
    if (_realm.Options.Record) _received.emplace_back(body.begin(), body.end());
    if (_realm.Silent || !connection.IsConnected()) return;
    try {
        PacketReader r(body);
        Handle(connection, r);
    } catch (const PacketFormatException&) {
        Reject(connection, DisconnectReason::InvalidPacket);
    }
}

void Gateway::Forget(const IConnection& connection) {
    _admitted.erase(connection.Id());
    // Does nothing for a connection without a player, so Forget may run twice for one connection.
    if (Player* player = PlayerOn(connection)) Game::Leave(_realm, *player);
}

std::vector<Body> Gateway::Received(Opcode opcode) const {
    std::vector<Body> bodies;
    for (const Body& body : _received) {
        if (PacketReader(body).Opcode() == opcode) bodies.push_back(body);
    }
    return bodies;
}

void Gateway::Handle(IConnection& connection, PacketReader& r) {
    if (!_admitted.contains(connection.Id())) return Handshake(connection, r);
    if (r.Opcode() == Opcode::Ping) return connection.Send(Messages::Pong(r.ReadInt64()));
    Player* player = PlayerOn(connection);
    // An admitted connection whose player has left is ignored without a disconnect.
    if (player != nullptr && !Game::Handle(_realm, *player, r))
        Reject(connection, DisconnectReason::UnsupportedMessage);
}

void Gateway::Handshake(IConnection& connection, PacketReader& r) {
    if (r.Opcode() != Opcode::Handshake) return Reject(connection, DisconnectReason::HandshakeRequired);
    const auto [version, ticket] = Messages::ReadHandshake(r);
    if (version != Messages::ProtocolVersion) return Reject(connection, DisconnectReason::VersionMismatch);

    // Extracting uses up the ticket even when its character is gone, but a version mismatch
    // returns earlier and leaves it valid.
    const auto used = _tickets.extract(ticket);
    Player* player = used ? Lookup(_realm.Players, used.mapped()) : nullptr;
    connection.Send(Messages::HandshakeResult(player != nullptr, connection.Id()));
    if (player == nullptr) return Reject(connection, DisconnectReason::InvalidToken);

    // Must come before Enter: Forget finds the player by the old connection, which the visit still
    // holds here.
    if (player->Online()) Reject(*player->Visit.Connection, DisconnectReason::LoggedInElsewhere);
    _admitted.insert(connection.Id());
    Game::Enter(_realm, *player, connection);
}

void Gateway::Reject(IConnection& connection, DisconnectReason reason) {
    connection.Disconnect(reason);
    Forget(connection);
}

Player* Gateway::PlayerOn(const IConnection& connection) {
    for (Player& player : _realm.OnlinePlayers()) {
        if (player.Visit.Connection == &connection) return &player;
    }
    return nullptr;
}

}  // namespace Tessaril::StandIn
