#pragma once

#include "tools/standin/accounts.h"
#include "tools/standin/gateway.h"

namespace Tessaril::StandIn {

/// Between signing in and playing: the one world, its events, the classes and an account's characters.
class Lobby {
public:
    Lobby(Realm& realm, const Accounts& accounts, Gateway& gateway, int gamePort, Router& router);

private:
    JsonArray Worlds(const Call& call) const;
    JsonArray Events(const Call& call) const;
    JsonArray Classes(const Call& call) const;
    JsonArray Characters(const Call& call) const;
    JsonObject Create(const Call& call);
    void Delete(const Call& call);
    JsonObject Play(const Call& call);

    /// The caller's character that the path names.
    Player& Named(const Call& call) const;
    std::int64_t CountOf(const std::string& email) const;

    Realm& _realm;
    const Accounts& _accounts;
    Gateway& _gateway;
    int _gamePort;
};

}  // namespace Tessaril::StandIn
