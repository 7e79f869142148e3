/*
 * Signs players up and in over HTTP and keeps accounts and sessions in memory. Registering stores
 * an unverified account and prints a code; redeeming that code verifies the account, and then
 * either opens a session or sets a new password. Accounts are found by lowercased e-mail, and
 * sessions by the whole authorization header, which `Authorize` turns back into the e-mail until
 * the session is removed.
 */
#include "tools/standin/accounts.h"

#include <random>

#include "base/string_map.h"
#include "base/text.h"
#include "base/text_fill.h"

namespace Tessaril::StandIn {
namespace {

constexpr int MinPasswordLength = 8;
constexpr int MaxPasswordLength = 128;

std::string ValidEmail(const Call& call) {
    std::string email = call.Text("email");
    const std::size_t at = email.find('@');
    // Something must stand on both sides of the first @: "a@b" passes, "@b" and "a@" do not.
    // Nothing else is checked.
    Expect(at != std::string::npos && at > 0 && at + 1 < email.size(), 400, "auth.invalid_email");
    return email;
}

std::string ValidPassword(const Call& call) {
    std::string password = call.Text("password");
    const int length = Text::Length(password);
    Expect(length >= MinPasswordLength && length <= MaxPasswordLength, 400, "auth.invalid_password");
    return password;
}

}  // namespace

Accounts::Accounts(const Realm& realm, Router& router) : _realm(realm) {
    router.Add("POST /auth/register", this, &Accounts::Register);
    router.Add("POST /auth/login", this, &Accounts::Login);
    router.Add("POST /auth/verify", this, &Accounts::Verify);
    // Resending and forgetting differ only in what follows: the same code opens a session through
    // `Verify` or changes the password through `Reset`.
    router.Add("POST /auth/resend", this, &Accounts::MailCode);
    router.Add("POST /auth/forgot", this, &Accounts::MailCode);
    router.Add("POST /auth/reset", this, &Accounts::Reset);
    router.Add("GET /auth/google/config", this, &Accounts::GoogleConfig);
    router.Add("POST /auth/google", this, &Accounts::GoogleLogin);
    router.Add("POST /auth/logout", this, &Accounts::Logout);
}

Accounts::Account& Accounts::Ensure(std::string_view email, std::string_view password) {
    const std::string key = Text::ToLower(email);
    // An account that exists comes back unchanged, and the given password is ignored. The
    // reference stays valid while other accounts are added, as the map does not move its entries.
    return _accounts.try_emplace(key, Account{key, std::string(password)}).first->second;
}

Accounts::Account* Accounts::Find(std::string_view email) {
    return Lookup(_accounts, Text::ToLower(email));
}

const std::string& Accounts::Authorize(const Call& call) const {
    const std::string* email = Lookup(_sessions, call.Request.Authorization);
    Expect(email != nullptr, 401, "auth.unauthorized");
    return *email;
}

JsonObject Accounts::Register(const Call& call) {
    const std::string email = ValidEmail(call);
    const std::string password = ValidPassword(call);
    Expect(Find(email) == nullptr, 409, "auth.email_taken");
    // `Ensure` makes verified accounts, so the mark is taken back here; until a code is redeemed,
    // `Login` answers 403.
    Ensure(email, password).Verified = false;
    MailCode(call);
    return JsonObject().Set("verify", true);
}

JsonObject Accounts::Login(const Call& call) {
    const std::string email = ValidEmail(call);
    const Account* known = Find(email);
    // An unknown e-mail is signed up on the spot, already verified, if its password has a valid
    // length. A known one skips that check, so a wrong password of 3 characters gives 401 and not
    // 400.
    const Account& account = known != nullptr ? *known : Ensure(email, ValidPassword(call));
    Expect(!account.Password.empty() && account.Password == call.Text("password"), 401, "auth.invalid_credentials");
    Expect(account.Verified, 403, "auth.email_not_verified");
    return OpenSession(account);
}

JsonObject Accounts::Verify(const Call& call) {
    return OpenSession(Redeem(call));
}

void Accounts::MailCode(const Call& call) {
    Account* account = Find(call.Text("email"));
    if (account == nullptr) return _realm.Print("No code was sent: that e-mail has no account");
    std::random_device entropy;
    // Both bounds are included, so the code has six digits. It replaces an earlier one, which
    // stops working.
    account->Code = std::to_string(std::uniform_int_distribution(100000, 999999)(entropy));
    _realm.Print(Text::Concat("Code for ", account->Email, ": ", account->Code));
}

void Accounts::Reset(const Call& call) {
    // Checked before the code is redeemed, so a password of the wrong length does not use the code
    // up.
    const std::string password = ValidPassword(call);
    Redeem(call).Password = password;
}

JsonObject Accounts::GoogleConfig(const Call& /*call*/) const {
    Expect(!_googleClientId.empty(), 404, "auth.google_disabled");
    return JsonObject().Set("clientId", _googleClientId);
}

JsonObject Accounts::GoogleLogin(const Call& call) {
    Expect(!_googleClientId.empty(), 403, "auth.google_disabled");
    const std::string idToken = call.Text("idToken");
    Expect(!idToken.empty(), 401, "auth.invalid_credentials");
    // The token's text serves as the e-mail, so the same token leads back to the same account.
    return OpenSession(Ensure(idToken, ""));
}

void Accounts::Logout(const Call& call) {
    _sessions.erase(call.Request.Authorization);
}

Accounts::Account& Accounts::Redeem(const Call& call) {
    Account* account = Find(call.Text("email"));
    // An account with no code pending must not match a call whose code is empty.
    Expect(account != nullptr && !account->Code.empty() && account->Code == call.Text("code"), 400,
           "auth.invalid_code");
    account->Code.clear();
    account->Verified = true;
    return *account;
}

JsonObject Accounts::OpenSession(const Account& account) {
    const std::string token = Guid::New().ToString();
    // The key includes the scheme, while the client is given the bare token and must put "Bearer "
    // before it. Each sign-in adds a session and leaves earlier ones open.
    _sessions["Bearer " + token] = account.Email;
    return JsonObject().Set("token", token);
}

}  // namespace Tessaril::StandIn
