#pragma once

#include <functional>
#include <optional>

#include "base/fwd.h"

namespace Tessaril::Platform {

/// Runs `action` once when the current run ends: after the scene is gone, while the services still live. Later
/// registrations run first.
void AtRunEnd(std::function<void()> action);

/// Runs and forgets everything given to `AtRunEnd`. The runtime calls it.
void EndRun();

/// The one `T` of this run, made on first use. Process-wide tables and caches live here rather than in plain statics,
/// so that a second run in the same process (a test, a restart) starts as clean as the first:
///
///     struct Cache { std::map<std::string, Texture> Icons; };
///     RunState<Cache>().Icons[id] = icon;
template <class T>
T& RunState() {
    static std::optional<T> state;
    if (!state) {
        state.emplace();
        AtRunEnd([] { state.reset(); });
    }
    return *state;
}

}  // namespace Tessaril::Platform
