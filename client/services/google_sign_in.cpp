/*
 * Asks the Android plug-in for a sign-in and turns its later message into the result of a task.
 * Request sends a numbered request; the answer arrives through Deliver, or TimeOut gives up, and
 * both end in Finish. A non-empty Pending marks a request in progress, so it is filled before the
 * plug-in is called.
 */
#include "client/services/google_sign_in.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/number_format.h"
#include "base/text.h"
#include "platform/android/android.h"
#include "platform/app/application.h"
#include "platform/app/run_state.h"
#include "platform/app/wait.h"

namespace Tessaril::Client::GoogleSignInAndroid {
namespace {

using Result = GoogleSignInResult;

struct State {
    /// Everyone who waits for the request in progress; nobody when there is none.
    std::vector<Promise<Result>> Pending;
    int LastId = 0;
    TaskScope TimeOuts;
};

// Both tests are needed. Once request 3 is settled, LastId is still 3, and only the empty list
// shows that a second answer is too late; a late answer to 3 during request 4 fails on the number.
bool IsPending(int id) {
    const State& state = RunState<State>();
    return !state.Pending.empty() && id == state.LastId;
}

void Finish(int id, std::string_view status, std::string_view value) {
    if (!IsPending(id)) return;
    const Result result{std::string(status), std::string(value)};
    // The list is emptied first, so a waiter that asks again while being resolved starts a new
    // request instead of joining the finished one.
    for (Promise<Result>& waiter : std::exchange(RunState<State>().Pending, {})) waiter.Resolve(result);
}

void CancelJava() {
    try {
        Android::CallStatic(PluginClass, "cancel", {Android::CurrentActivity()});
    } catch (const AndroidError& error) {
        Log::Warning("[Tessaril] Entrar com Google (cancelar): {}", error.what());
    }
}

Task<> TimeOut(int id) {
    co_await Wait::RealSeconds(TimeoutSeconds);
    // Without this test, an old timer could cancel a newer request in the plug-in.
    if (!IsPending(id)) co_return;
    Log::Warning("[Tessaril] Entrar com Google: sem resposta, desistindo.");
    CancelJava();
    Finish(id, Result::Other, "timeout");
}

void AskPlugin(int id, std::string_view receiver, std::string_view method, std::string_view serverClientId) {
    try {
        const AndroidObject activity = Android::CurrentActivity();
        if (!activity) {
            Finish(id, Result::Other, "no_activity");
            return;
        }
        Android::CallStatic(PluginClass, "request",
                            {activity, std::string(serverClientId), std::string(receiver), std::string(method), id});
    } catch (const AndroidError& error) {
        Log::Warning("[Tessaril] Entrar com Google: {}", error.what());
        Finish(id, Result::Other, error.TypeName);
    }
}

}  // namespace

bool Supported() {
    return Application::Info().Kind == PlatformKind::Android;
}

Task<Result> Request(std::string_view receiver, std::string_view method, std::string_view serverClientId) {
    auto& state = RunState<State>();
    const bool shared = !state.Pending.empty();
    // Taken before AskPlugin, which can fail at once and empty Pending through Finish.
    Task<Result> answer = state.Pending.emplace_back().GetTask();
    if (shared) return answer;

    const int id = ++state.LastId;
    AskPlugin(id, receiver, method, serverClientId);
    if (IsPending(id)) state.TimeOuts.Start(TimeOut(id));
    return answer;
}

void Deliver(std::string_view payload) {
    const std::vector<std::string_view> parts = Text::Split(payload, '|');
    const std::optional<int> id = Number::ParseInt(parts[0]);
    if (parts.size() < 2 || !id) return;

    // For "7|ok|a|b" the value starts after 1 + 2 + 2 characters and is "a|b".
    const std::string_view status = parts[1];
    // The value may itself hold the separator.
    const std::string_view value = parts.size() > 2 ? payload.substr(parts[0].size() + status.size() + 2) : "";
    // On success the value is the token, which must stay out of the log.
    if (status != Result::Success && status != Result::Cancelled) {
        Log::Warning("[Tessaril] Entrar com Google: {} ({})", status, value);
    }
    Finish(*id, status, value);
}

}  // namespace Tessaril::Client::GoogleSignInAndroid
