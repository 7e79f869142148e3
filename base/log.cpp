/*
 * Sends each log line either to a redirected sink or to standard error. One `Output` holds the
 * sink and the mutex that guards it; `Write` and both ends of a `Redirect` take that mutex.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <string>

#include "base/unicode.h"

namespace Tessaril::Base::Log {
namespace {

struct Output {
    std::mutex Lock;
    Sink Redirected;
};

Output& TheOutput() {
    // Built on first use, so that static initialisers in other files can log too.
    static Output output;
    return output;
}

void WriteToTerminal(Level level, std::string_view line) {
    std::string text(level == Level::Error ? "erro: " : level == Level::Warning ? "aviso: " : "");

    // Lines quote the server, which must not get to send escape sequences to a terminal.
    for (std::size_t offset = 0; offset < line.size();) {
        const char32_t character = Unicode::Next(line, offset);
        Unicode::Append(text, Unicode::IsControl(character) ? U' ' : character);
    }
    text += '\n';
    std::fputs(text.c_str(), stderr);
}

}  // namespace

void Write(Level level, std::string_view line) {
    Output& output = TheOutput();
    // Held while the sink runs: a sink that logged would lock the same non-recursive mutex again.
    const std::scoped_lock lock(output.Lock);
    if (output.Redirected) {
        output.Redirected(level, line);
    } else {
        WriteToTerminal(level, line);
    }
}

void Exception(const std::exception& error) {
    Error("[Tessaril] Erro não tratado: {}", error.what());
}

Redirect::Redirect(Sink sink) {
    const std::scoped_lock lock(TheOutput().Lock);
    // An empty previous sink stands for the terminal. Nested redirects must end in reverse order,
    // or an older sink comes back.
    _previous = std::exchange(TheOutput().Redirected, std::move(sink));
}

Redirect::~Redirect() {
    const std::scoped_lock lock(TheOutput().Lock);
    TheOutput().Redirected = std::move(_previous);
}

}  // namespace Tessaril::Base::Log
