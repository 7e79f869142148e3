#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/fwd.h"

/// The debug log: standard error, unless redirected. Safe on any thread. Lines are in Portuguese, and callers begin
/// them with "[Tessaril] ".
namespace Tessaril::Base::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view line)>;

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an exception that nobody handled.
void Exception(const std::exception& error);

/// Sends every line to a sink for as long as it lives. The sink must not log.
class Redirect {
public:
    explicit Redirect(Sink sink);
    ~Redirect();

    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Sink _previous;
};

}  // namespace Tessaril::Base::Log
