#pragma once

#include <map>
#include <string>

#include "tools/standin/realm.h"
#include "tools/standin/routing.h"

namespace Tessaril::StandIn {

/// Signing up and signing in.
class Accounts {
public:
    struct Account {
        std::string Email;
        std::string Password{};  ///< Empty for one that came through Google.
        bool Verified = true;
        std::string Code{};
    };

    Accounts(const Realm& realm, Router& router);

    /// The account of that e-mail, made verified and with that password when there is none.
    Account& Ensure(std::string_view email, std::string_view password);
    Account* Find(std::string_view email);
    /// The e-mail of the account whose token the call carries; else a `Failure`.
    const std::string& Authorize(const Call& call) const;

    void ExpireSessions() { _sessions.clear(); }
    void EnableGoogle(std::string_view clientId) { _googleClientId = clientId; }

private:
    JsonObject Register(const Call& call);
    JsonObject Login(const Call& call);
    JsonObject Verify(const Call& call);
    void MailCode(const Call& call);
    void Reset(const Call& call);
    JsonObject GoogleConfig(const Call& call) const;
    JsonObject GoogleLogin(const Call& call);
    void Logout(const Call& call);

    Account& Redeem(const Call& call);
    JsonObject OpenSession(const Account& account);

    const Realm& _realm;
    std::map<std::string, Account> _accounts;
    std::map<std::string, std::string> _sessions;  ///< From the authorization header to the e-mail.
    std::string _googleClientId;
};

}  // namespace Tessaril::StandIn
