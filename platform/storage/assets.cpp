/*
 * Finds, reads and lists files under the asset folder, letting a path reach the disk only after it
 * passes the safe-relative-path check, and reads bytes and text through one shared template.
 */
#include "platform/storage/assets.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/log.h"
#include "platform/app/application.h"

namespace Tessaril::Platform::Assets {
namespace {

std::string FullPath(std::string_view path) {
    return Files::Join(Application::Info().AssetFolder, path);
}

template <class Content>
std::optional<Content> Read(std::string_view path, Content (*read)(const std::string&)) {
    // A missing file or a refused path ends here without a log line; only a read that throws
    // IoError is logged.
    if (!Exists(path)) return std::nullopt;
    try {
        return read(FullPath(path));
    } catch (const IoError& error) {
        Log::Error("[Tessaril] {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

bool Exists(std::string_view path) {
    return Files::IsSafeRelativePath(path) && Files::Exists(FullPath(path));
}

std::optional<Bytes> ReadBytes(std::string_view path) {
    return Read(path, Files::ReadBytes);
}

std::optional<std::string> ReadText(std::string_view path) {
    return Read(path, Files::ReadText);
}

std::vector<std::string> List(std::string_view folder) {
    while (folder.ends_with('/')) folder.remove_suffix(1);
    // The check sees the trimmed name: "Content/Maps/" is tested, and then joined, as
    // "Content/Maps".
    if (!Files::IsSafeRelativePath(folder)) return {};
    return Files::List(FullPath(folder));
}

}  // namespace Tessaril::Platform::Assets
