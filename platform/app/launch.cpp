/*
 * Gathers the facts of the build and the device, then runs the app on them. DescribeApp fills an
 * AppInfo from compile-time flags, the environment, SDL and the system. Launch reads the window
 * size from its arguments, makes the host and then the runtime on top of it, and calls the loader
 * before the first frame. Standard exceptions from any of these steps meet in one handler, which
 * turns them into a log line and a failing exit code.
 */
#include "platform/app/launch.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <langinfo.h>
#include <locale.h>
#include <sys/utsname.h>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "platform/app/runtime.h"
#include "platform/app/sdl_host.h"

namespace Tessaril::Platform {
namespace {

#ifdef NDEBUG
constexpr bool IsDebugBuild = false;
#else
constexpr bool IsDebugBuild = true;
#endif

#if defined(__ANDROID__)
constexpr PlatformKind BuildPlatform = PlatformKind::Android;
#elif defined(__IPHONEOS__)
constexpr PlatformKind BuildPlatform = PlatformKind::IPhone;
#else
constexpr PlatformKind BuildPlatform = PlatformKind::Linux;
#endif

// Memory that SDL hands over has to go back through SDL_free, not delete.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

std::string AssetFolder() {
    const SdlOwned<char> programFolder(SDL_GetBasePath(), SDL_free);
    // SDL ends the folder with a separator, so "/opt/game/" becomes "/opt/game/assets". When it
    // gives null, the path is relative to the working directory.
    return std::string(programFolder ? programFolder.get() : "") + "assets";
}

std::string DataFolder() {
    // The base-directory standard has a relative path ignored.
    const char* dataHome = SDL_getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome == '/') return Files::Join(dataHome, "Tessaril");
    const char* home = SDL_getenv("HOME");
    return Files::Join(home != nullptr ? home : ".", ".local/share/Tessaril");
}

std::string SystemLanguage() {
    const SdlOwned<SDL_Locale> preferred(SDL_GetPreferredLocales(), SDL_free);
    // Only the first, most preferred entry counts. "C" and "POSIX" are locales that name no
    // language, so they fall back to English.
    const std::string language = preferred && preferred->language != nullptr ? Text::ToLower(preferred->language) : "";
    return language.empty() || language == "c" || language == "posix" ? "en" : language;
}

/// Read from the system's number format without making it the process's own, which would change how every number
/// is parsed and written.
char DecimalMark() {
    const locale_t numbers = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numbers == static_cast<locale_t>(nullptr)) return '.';
    const std::string_view mark = nl_langinfo_l(RADIXCHAR, numbers);
    // The mark belongs to the locale object, so its character is copied before that is freed. A
    // mark of several bytes does not fit a char and becomes '.'.
    const char result = mark.size() == 1 ? mark[0] : '.';
    freelocale(numbers);
    return result;
}

std::string DeviceModel() {
    std::string model;
    // A file that cannot be opened leaves the string empty, which gives "PC" below.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return Text::IsBlank(model) ? "PC" : Text::Sanitize(Text::Trim(model));
}

std::string OperatingSystem() {
    utsname system{};
    if (uname(&system) != 0) return SDL_GetPlatform();
    return fmt::format("{} {} {}", system.sysname, system.release, system.machine);
}

ScreenSize RequestedSize(const AppInfo& info) {
    if (!info.HasArgument("-screenSize")) return {};
    // A flag without a value becomes an empty text, which fails to parse and so raises the error
    // below.
    const std::string text = info.ArgumentAfter("-screenSize").value_or("");
    if (const auto size = ParseScreenSize(text)) return *size;
    throw std::runtime_error("-screenSize espera LARGURAxALTURA, por exemplo 1280x720, e não '" + text + "'.");
}

}  // namespace

AppInfo DescribeApp(std::vector<std::string> arguments) {
    return {
        .Identifier = TESSARIL_IDENTIFIER,
        .Version = TESSARIL_VERSION,
        .IsDebug = IsDebugBuild,
        .IsMobile = BuildPlatform != PlatformKind::Linux,
        .Kind = BuildPlatform,
        .Arguments = std::move(arguments),
        .AssetFolder = AssetFolder(),
        .DataFolder = DataFolder(),
        .Language = SystemLanguage(),
        .DecimalMark = DecimalMark(),
        .DeviceModel = DeviceModel(),
        .OperatingSystem = OperatingSystem(),
        .SystemMemoryMb = SDL_GetSystemRAM(),
    };
}

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
    const auto parse = [](std::string_view digits, int& side) {
        const char* end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, side);
        // The stop == end test refuses trailing characters, so "720p" is no side, though
        // from_chars reads 720 from it.
        return error == std::errc() && stop == end && side >= 1 && side <= Image::MaxSide;
    };
    const auto sides = Text::Split(text, 'x');
    ScreenSize size;
    if (sides.size() != 2 || !parse(sides[0], size.Width) || !parse(sides[1], size.Height)) return std::nullopt;
    return size;
}

int Launch(AppInfo info, Output output, const std::function<void()>& load) {
    try {
        // The size is read before info is moved into the runtime. The host is declared first
        // because the runtime keeps a reference to it and must be destroyed before it.
        SdlHost host(RequestedSize(info), output == Output::Window ? Window::Mode::Shown : Window::Mode::Hidden);
        Runtime runtime(host, std::move(info));
        load();
        return runtime.Run();
    } catch (const std::exception& error) {
        Log::Error("[Tessaril] {}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace Tessaril::Platform
