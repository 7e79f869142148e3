#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/standin/realm.h"

namespace Tessaril::StandIn {

/// The game server's door: trades a ticket for a place in the game, and hands on the messages of those inside.
class Gateway {
public:
    explicit Gateway(Realm& realm) : _realm(realm) {}

    /// Good for one handshake.
    std::string IssueTicket(EntityId character);

    void Receive(IConnection& connection, BodyView body);
    void Forget(const IConnection& connection);

    std::vector<Body> Received(Opcode opcode) const;

private:
    void Handle(IConnection& connection, PacketReader& r);
    void Handshake(IConnection& connection, PacketReader& r);
    void Reject(IConnection& connection, DisconnectReason reason);
    Player* PlayerOn(const IConnection& connection);

    Realm& _realm;
    std::map<std::string, EntityId> _tickets;
    std::set<std::int64_t> _admitted;  ///< Connection ids, also after a logout.
    std::vector<Body> _received;
};

}  // namespace Tessaril::StandIn
