#include <csignal>
#include <cstdio>
#include <optional>
#include <span>

#include <fmt/core.h>

#include "base/number_format.h"
#include "shared/rules/guild_rules.h"
#include "tools/standin/standin.h"

namespace {

using namespace Tessaril;

constexpr int DefaultPort = 5070;
constexpr std::string_view Usage =
    R"(Usage: tessaril-standin [--port N] [--demo] [--plain] [--trace]
Plays the account, content and support services and the game server on this machine, and keeps nothing.
  --port N  of the services, 5070 unless given; 0 takes a free one
  --demo    adds a ready-made account with a character, which is a veteran unless --plain is given
  --plain   a quiet world: no monsters, event, greeting, premium plan or staff
  --trace   prints every request and step
)";

struct Settings {
    int Port = DefaultPort;
    bool Demo = false;
    bool Plain = false;
    bool Trace = false;
};

// Gives nothing for an unknown word or a bad port, which makes `main` print the usage. Options may
// come in any order, and the last of several ports wins.
std::optional<Settings> Parse(std::span<char*> arguments) {
    Settings settings;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--demo") {
            settings.Demo = true;
        } else if (argument == "--plain") {
            settings.Plain = true;
        } else if (argument == "--trace") {
            settings.Trace = true;
        } else if (argument == "--port" && ++i < arguments.size()) {
            // The condition has already moved `i` on to the value, so a trailing `--port` without
            // one is refused. The 16-bit type keeps the port within 0 to 65535.
            const auto port = Base::Number::ParseInt<std::uint16_t>(arguments[i]);
            if (!port) return std::nullopt;
            settings.Port = *port;
        } else {
            return std::nullopt;
        }
    }
    return settings;
}

void PrintLine(std::string_view line) {
    // A reader that has gone away is no reason to stop serving.
    std::fputs(fmt::format("{}\n", line).c_str(), stdout);
    // Output into a pipe is buffered in blocks, so without this a program waiting for the address
    // might not see it.
    std::fflush(stdout);
}

/// Far enough along to choose a subclass and to found a guild.
void MakeVeteran(StandIn::CharacterState& state) {
    // The level is set outright, while the cost comes on top of the gold the character already
    // has.
    state.Level = Shared::GuildRules::CreateLevel;
    state.Gold += Shared::GuildRules::CreateCost;
}

void Run(const Settings& settings) {
    // Blocked before any thread starts, so that they all leave these signals to this one.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const bool lively = !settings.Plain;
    // `--plain` turns five features off together; real time and the pace checks stay on either
    // way.
    StandIn::Server server({.Port = settings.Port,
                            .RealTime = true,
                            .CheckPace = true,
                            .Monsters = lively,
                            .Event = lively,
                            .Greeting = lively,
                            .Premium = lively,
                            .Staff = lively,
                            .Record = false,
                            .Print = PrintLine,
                            .Trace = settings.Trace});
    if (settings.Demo) {
        const std::int64_t character = server.AddCharacter();
        if (lively) server.Edit(character, MakeVeteran);
    }

    PrintLine("Listening on " + server.Url());
    PrintLine("Sign in with any e-mail and a password of 8 characters or more: the first sign-in makes the account.");
    if (settings.Demo) PrintLine(fmt::format("Ready-made account: {} / {}", StandIn::DemoEmail, StandIn::DemoPassword));

    // The signals are blocked, so one that came during start-up is still pending and ends the wait
    // at once.
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Settings> settings = Parse(std::span(argv, argc).subspan(1));
    if (!settings) {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    try {
        Run(*settings);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tessaril-standin: {}\n", error.what());
        return 1;
    }
}
