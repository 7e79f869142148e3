/*
 * Free functions over the ApplicationState in force, with links handed to the current Host. A quit
 * is only noted in the state, and the runtime acts on it after the frame.
 */
#include "platform/app/application.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/text.h"
#include "platform/app/host.h"

namespace Tessaril::Platform {

std::string_view NameOf(PlatformKind platform) {
    constexpr std::array<std::string_view, 3> Names{"Linux", "Android", "IPhone"};
    // The names follow the enum's order, and at throws for a value past the last.
    return Names.at(static_cast<std::size_t>(platform));
}

bool AppInfo::HasArgument(std::string_view name) const {
    return std::ranges::find(Arguments, name) != Arguments.end();
}

std::optional<std::string> AppInfo::ArgumentAfter(std::string_view name) const {
    auto found = std::ranges::find(Arguments, name);
    // The increment runs only after a match, moving from the name to its value.
    if (found == Arguments.end() || ++found == Arguments.end()) return std::nullopt;
    return *found;
}

namespace Application {

const AppInfo& Info() {
    return ApplicationState::Current().Info;
}

void SetTargetFrameRate(int framesPerSecond) {
    ApplicationState::Current().TargetFrameRate = framesPerSecond;
}

int TargetFrameRate() {
    return ApplicationState::Current().TargetFrameRate;
}

void OpenUrl(const std::string& url) {
    // Links come from the server, and the system's opener would as readily start a local file.
    constexpr std::array<std::string_view, 4> Schemes{"https://", "http://", "market://", "itms-apps://"};
    // Only the comparison ignores case; the host gets the link as written, since paths may depend
    // on case.
    const std::string lowered = Text::ToLower(url);
    if (std::ranges::none_of(Schemes, [&](std::string_view scheme) { return lowered.starts_with(scheme); })) {
        Log::Warning("[Tessaril] Endereço recusado: {}", url);
        return;
    }
    Host::Current().OpenUrl(url);
}

void ComposeMail(std::string_view address) {
    Host::Current().OpenUrl("mailto:" + std::string(address));
}

void Quit(int exitCode) {
    auto& state = ApplicationState::Current();
    // The first call decides: Quit(2) and then Quit() ends with 2.
    if (!state.ExitCode) state.ExitCode = exitCode;
}

}  // namespace Application
}  // namespace Tessaril::Platform
