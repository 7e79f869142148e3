#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/app/service.h"

namespace Tessaril::Platform {

enum class PlatformKind : std::uint8_t { Linux, Android, IPhone };

std::string_view NameOf(PlatformKind platform);

/// What is fixed for a whole run: the build, the command line and the device.
struct AppInfo {
    std::string Identifier{};
    std::string Version{};
    bool IsDebug = false;
    bool IsEditor = false;
    bool IsMobile = false;
    PlatformKind Kind = PlatformKind::Linux;

    /// Without the program's own name.
    std::vector<std::string> Arguments{};
    std::string AssetFolder{};
    /// Where what must outlive the run is kept.
    std::string DataFolder{};

    /// The system language as a lower-case ISO 639 code: "pt", "es", "en"...
    std::string Language = "en";
    /// Of the system's number format: '.' or ','; '.' when the system has none that can be read.
    char DecimalMark = '.';
    std::string DeviceModel{};
    std::string OperatingSystem{};
    int SystemMemoryMb = 0;

    bool HasArgument(std::string_view name) const;
    /// None when `name` is missing or is the last argument.
    std::optional<std::string> ArgumentAfter(std::string_view name) const;
};

namespace Application {

const AppInfo& Info();

/// Frames per second at most; 0 or less lifts the cap.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// Opens a web or store link in another app. Any other kind of link is refused with a warning.
void OpenUrl(const std::string& url);

/// Opens the mail app on a new message. The address must be our own, never one from the server.
void ComposeMail(std::string_view address);

/// Ends the run after this frame.
void Quit(int exitCode = 0);

}  // namespace Application

/// Keeps what `Application` reports.
class ApplicationState : public Service<ApplicationState> {
public:
    explicit ApplicationState(AppInfo info) : Info(std::move(info)) {}

    const AppInfo Info;
    int TargetFrameRate = 60;
    /// Set once the run is to end.
    std::optional<int> ExitCode;
};

}  // namespace Tessaril::Platform
