/*
 * Runs the steps before play as coroutines: signing in, confirming a code, resetting a password,
 * choosing a world and managing characters. A login goes from `PrepareApi`, which makes the
 * client, to `SignIn`, which keeps the token, and on to `LoadWorlds`; choosing a world loads its
 * characters, and `DoPlay` hands a ticket to the game connection. The steps share the session's
 * `Busy`, `Message`, `Screen` and `Api`, and the text typed into `Form` and `Roster`. Whatever
 * sets `Busy` must see it cleared again, by `Report`, by `Succeeded` or directly. `Start` wraps a
 * flow in `Guard`, so that an exception also ends in `Report`.
 */
#include "client/app/account_flows.h"

#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "client/content/l10n.h"
#include "client/services/google_sign_in.h"
#include "platform/storage/preferences.h"

namespace Tessaril::Client {
namespace {

constexpr std::string_view LastWorldPreference = "world.last";
constexpr std::string_view NotVerifiedKey = "auth.email_not_verified";
constexpr int Forbidden = 403;
constexpr int TooManyRequests = 429;

/// A rate limiter in front of the service refuses without naming a key.
std::string AuthErrorKey(const ApiResult& result) {
    // A 429 whose body has an `error` keeps that key; one with an empty or non-object body gets
    // the general text.
    const bool named = result.Body.IsObject() && result.Body["error"].Exists();
    return result.Status == TooManyRequests && !named ? "ui.auth.too_many_requests" : result.ErrorKey();
}

// The types are tested before the value is read, so a body that is no object, or a `verify` that
// is no boolean, counts as no.
bool AsksForCode(const Json& body) {
    return body.IsObject() && body["verify"].IsBool() && body["verify"].Bool();
}

/// Empty when the player backed out, which needs no message.
std::string_view GoogleErrorKey(std::string_view status) {
    if (status == GoogleSignInResult::Cancelled) return {};
    if (status == GoogleSignInResult::NoCredential) return "ui.auth.google_no_account";
    if (status == GoogleSignInResult::Unavailable) return "ui.auth.google_unavailable";
    return "ui.auth.google_failed";
}

/// What is wrong with the typed code, as a text key.
std::optional<std::string_view> CodeProblem(const SignInForm& form) {
    // Only the length is tested, on the untrimmed text: five characters are refused here, six of
    // any kind go to the service.
    if (Text::Length(form.Code) != SignInForm::CodeLength) return "ui.auth.code_incomplete";
    return std::nullopt;
}

// Gives the first problem only, in the order code, length, repetition. Lengths of 8 and 128 are
// both accepted.
std::optional<std::string_view> ResetProblem(const SignInForm& form) {
    if (const auto problem = CodeProblem(form)) return problem;
    const int length = Text::Length(form.NewPassword);
    if (length < SignInForm::PasswordMinLength || length > SignInForm::PasswordMaxLength) {
        return "auth.invalid_password";
    }
    if (form.NewPassword != form.NewPassword2) return "ui.auth.password_mismatch";
    return std::nullopt;
}

// An element that cannot be read raises out of the loop and discards the records read so far, so a
// caller that assigns the result keeps its old list whole.
template <class Record>
std::vector<Record> ReadList(const Json& list) {
    std::vector<Record> records;
    for (const Json& item : list.Required().Items()) records.push_back(Record::Read(item));
    return records;
}

}  // namespace

// `Google` takes a reference to `Update`, so `Update` must stay declared before it. Both get the
// parameter `session`, because `_session` is declared later and is not bound yet at that point.
AccountFlows::AccountFlows(Session& session, GameConnection& connection)
    : Update(session), Google(session, Update), _session(session), _connection(connection) {
    Form.Email = Preferences::GetString("email");
    // An expired session must not leave a typed password or a half-confirmed deletion behind for
    // the next sign-in.
    _onExpired = session.Expired.Subscribe([this] {
        Form.Password.clear();
        Roster.CloseDeletion();
    });
}

void AccountFlows::Start(Task<> flow) {
    _flows.Start(Guard(std::move(flow)));
}

// Takes the task by value, so the coroutine's own frame keeps it alive until it ends. Exceptions
// from nested flows arrive here through `co_await`. The screen is not touched, so a flow must set
// the one it wants to fail on before it reads a reply.
Task<> AccountFlows::Guard(Task<> flow) {
    try {
        co_await flow;
    } catch (const std::exception& error) {
        Log::Warning("[Tessaril] Resposta inesperada do serviço de contas: {}", error.what());
        Report(ApiResult::NetworkErrorKey);
    }
}

void AccountFlows::BeginRequest() {
    _session.Busy = true;
    _session.Message = L10n::T("ui.common.wait");
}

void AccountFlows::Report(std::string_view key) {
    _session.Busy = false;
    _session.Message = L10n::T(key);
}

// An expired session is a failure too, but `SessionExpired` deals with it, and a second message
// from here would cover its own.
bool AccountFlows::Succeeded(const ApiResult& result) {
    _session.Busy = false;
    if (!result.Ok() && !_session.SessionExpired(result)) Report(result.ErrorKey());
    return result.Ok();
}

// Signing in.

void AccountFlows::BackToLogin(std::string message) {
    // The address and the login password stay, so that the player can try again without typing
    // them anew.
    Form.ClearCodeAndNewPasswords();
    _session.Message = std::move(message);
    _session.Screen = AppScreen::Login;
}

void AccountFlows::OpenVerify(std::string message, bool codeJustSent) {
    Form.Code.clear();
    // Zero lets a code be asked for at once, which suits a login refused for an unverified
    // address: that did not report a new code. Only `codeJustSent` starts the 60 seconds.
    Form.ResendReadyAt = 0;
    if (codeJustSent) Form.StartResendCooldown();
    _session.Message = std::move(message);
    _session.Screen = AppScreen::Verify;
}

void AccountFlows::OpenForgot() {
    Form.ClearCodeAndNewPasswords();
    _session.Message.clear();
    _session.Screen = AppScreen::Forgot;
}

// After true the session is still busy, and the caller has to end the request. After false it is
// already idle, with the waiting text removed.
Task<bool> AccountFlows::PrepareApi() {
    BeginRequest();
    Preferences::SetString("server", Text::Trim(_session.Server));
    Preferences::SetString("email", Text::Trim(Form.Email));

    if (!Update.ServerChecked()) {
        const bool mayPlay = co_await Update.CheckForUpdates();
        if (!mayPlay) {
            Report("");
            co_return false;
        }
    }
    // Replaces any earlier client, and its token with it, so the server typed last is the one
    // used.
    _session.Api.emplace(_session.LoginUrl());
    co_return true;
}

LoginApi& AccountFlows::Api() {
    return _session.Api ? *_session.Api : _session.Api.emplace(_session.LoginUrl());
}

Task<> AccountFlows::SignIn(ApiResult reply) {
    // Comes first because a reply without a token raises here, while the typed password is still
    // in the form for another attempt.
    Api().Token = reply.Body["token"].Required().String();
    Form.Password.clear();
    Form.Code.clear();
    co_await LoadWorlds();
}

Task<> AccountFlows::DoLogin() {
    const bool ready = co_await PrepareApi();
    if (!ready) co_return;

    ApiResult result = co_await Api().Login(Text::Trim(Form.Email), Form.Password);
    if (result.Ok()) {
        co_await SignIn(std::move(result));
        co_return;
    }
    Report(AuthErrorKey(result));
    // Both the status and the key must match; any other 403 stays on the login screen. `Report`
    // has to come first, since `OpenVerify` replaces its message but leaves `Busy` alone.
    if (result.Status == Forbidden && result.ErrorKey() == NotVerifiedKey) OpenVerify(L10n::T(NotVerifiedKey), false);
}

Task<> AccountFlows::DoRegister() {
    const bool ready = co_await PrepareApi();
    if (!ready) co_return;

    const ApiResult result = co_await Api().Register(Text::Trim(Form.Email), Form.Password, L10n::Locale());
    Report(result.Ok() ? "ui.login.registered" : AuthErrorKey(result));
    // Without a request for a code the player stays on the login screen, under the message that
    // the account was registered.
    if (result.Ok() && AsksForCode(result.Body)) OpenVerify(L10n::T("ui.auth.code_sent"), true);
}

Task<> AccountFlows::DoGoogleLogin() {
    const std::optional<std::string> clientId = Google.ClientId();
    // Tested before `PrepareApi`, which would mark the session busy itself and replace the client
    // of a request under way.
    if (!clientId || _session.Busy) co_return;
    const bool ready = co_await PrepareApi();
    if (!ready) co_return;

    const GoogleSignInResult answer = co_await GoogleSignInAndroid::Request(GoogleReceiver, GoogleMessage, *clientId);
    if (!answer.Ok()) {
        // Backing out gives an empty key: the request still ends, but no text is shown.
        Report(GoogleErrorKey(answer.Status));
        co_return;
    }

    ApiResult result = co_await Api().GoogleLogin(answer.Value, L10n::Locale());
    if (result.Ok()) {
        co_await SignIn(std::move(result));
        co_return;
    }
    if (result.ErrorKey() == "auth.google_disabled") Google.Disable();
    Report(AuthErrorKey(result));
}

Task<> AccountFlows::DoVerify() {
    // Checked before the session turns busy, so an incomplete code costs no request.
    if (const auto problem = CodeProblem(Form)) {
        Report(*problem);
        co_return;
    }

    BeginRequest();
    ApiResult result = co_await Api().Verify(Text::Trim(Form.Email), Form.Code);
    if (result.Ok()) {
        co_await SignIn(std::move(result));
    } else {
        Report(AuthErrorKey(result));
    }
}

Task<> AccountFlows::DoResend(bool forReset) {
    BeginRequest();
    const std::string_view email = Text::Trim(Form.Email);
    const Task<ApiResult> request = forReset ? Api().ForgotPassword(email) : Api().ResendCode(email);
    const ApiResult result = co_await request;
    // A refusal for too many requests starts the wait as well, or the player could repeat it at
    // once. After other failures the button stays free for a new attempt.
    if (result.Ok() || result.Status == TooManyRequests) Form.StartResendCooldown();
    Report(result.Ok() ? "ui.auth.code_resent" : AuthErrorKey(result));
}

Task<> AccountFlows::DoForgot() {
    // A rough test that spares a pointless request; finer checks of the address are left to the
    // service.
    if (Form.Email.find('@') == std::string::npos) {
        Report("auth.invalid_email");
        co_return;
    }
    const bool ready = co_await PrepareApi();
    if (!ready) co_return;

    const ApiResult result = co_await Api().ForgotPassword(Text::Trim(Form.Email));
    if (!result.Ok()) {
        Report(AuthErrorKey(result));
        co_return;
    }
    // A code or password left from an earlier attempt must not appear on the reset screen.
    Form.ClearCodeAndNewPasswords();
    Form.StartResendCooldown();
    Report("ui.auth.reset_sent");
    _session.Screen = AppScreen::Reset;
}

Task<> AccountFlows::DoReset() {
    if (const auto problem = ResetProblem(Form)) {
        Report(*problem);
        co_return;
    }

    BeginRequest();
    const ApiResult result = co_await Api().ResetPassword(Text::Trim(Form.Email), Form.Code, Form.NewPassword);
    if (!result.Ok()) {
        Report(AuthErrorKey(result));
        co_return;
    }
    // `BackToLogin` does not end the request, so this does. The old login password goes too, as it
    // has just been replaced.
    _session.Busy = false;
    Form.Password.clear();
    BackToLogin(L10n::T("ui.auth.password_changed"));
}

// Worlds and characters.

Task<> AccountFlows::LoadWorlds() {
    _session.Busy = true;
    const ApiResult result = co_await Api().Worlds();

    // Where any failure ends, that of reading the list included.
    _session.Screen = AppScreen::Login;
    if (!Succeeded(result)) co_return;

    _session.Worlds.Load(result.Body, _session.LoginHostName());
    // A negative id means that no world was chosen in this run. Only then does the stored one
    // count, and without a stored one the id stays at -1.
    if (_session.WorldId < 0) _session.WorldId = Preferences::GetInt(LastWorldPreference, -1);
    _session.Message.clear();
    _session.Screen = AppScreen::Worlds;
}

// Takes the world by value, so that the copy outlives any change to the session's list while the
// flow waits.
Task<> AccountFlows::ChooseWorld(WorldInfo world) {
    _session.WorldId = world.Id;
    _session.WorldName = world.Name;
    Preferences::SetInt(LastWorldPreference, world.Id);
    co_await LoadCharacters();
}

// The two replies weigh differently: without characters the load fails, whereas without classes
// the roster still opens with an empty class list, and `DoCreate` then does nothing.
Task<bool> AccountFlows::LoadCharacters() {
    _session.Busy = true;
    const ApiResult characters = co_await Api().Characters(_session.WorldId);
    const ApiResult classes = co_await Api().Classes();

    // Where any failure but an expired session ends.
    _session.Screen = AppScreen::Worlds;
    if (!Succeeded(characters)) co_return false;

    Roster.Characters = ReadList<CharacterRecord>(characters.Body);
    Roster.Classes.clear();
    if (classes.Ok()) Roster.Classes = ReadList<ClassRecord>(classes.Body);
    _session.Message.clear();
    _session.Screen = AppScreen::Characters;
    co_return true;
}

Task<> AccountFlows::DoCreate() {
    const ClassRecord* chosen = Roster.ChosenClass();
    if (!chosen) co_return;

    _session.Busy = true;
    const std::string_view sex = Roster.NewFemale ? "female" : "male";
    const ApiResult result =
        co_await Api().CreateCharacter(Text::Trim(Roster.NewName), chosen->Id, sex, _session.WorldId);
    if (!Succeeded(result)) co_return;

    _session.Message.clear();
    // Cleared only after success, so a refused name can still be corrected.
    Roster.NewName.clear();
    co_await LoadCharacters();
}

Task<> AccountFlows::DoDelete() {
    if (!Roster.DeleteTarget) co_return;

    // A copy, because `CloseDeletion` empties the target before its name is needed for the final
    // message.
    const CharacterRecord target = *Roster.DeleteTarget;
    _session.Busy = true;
    const ApiResult result = co_await Api().DeleteCharacter(target.Id, Text::Trim(Roster.DeleteName));
    if (!Succeeded(result)) co_return;

    Roster.CloseDeletion();
    const bool listed = co_await LoadCharacters();
    // Set after the load, which clears the message, and only if it succeeded, or it would cover
    // the error.
    if (listed) _session.Message = L10n::T("ui.characters.deleted", target.Name);
}

Task<> AccountFlows::DoPlay(std::int64_t characterId) {
    _session.ChooseCharacter(characterId);
    _session.Busy = true;
    _session.Message.clear();
    ApiResult ticket = co_await Api().Play(characterId);
    if (!Succeeded(ticket)) co_return;

    // `Succeeded` has just cleared the flag, but entering the game is a second wait and needs it
    // again.
    _session.Busy = true;
    co_await _connection.Enter(std::move(ticket));
    _session.Busy = false;
}

}  // namespace Tessaril::Client
