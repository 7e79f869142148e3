#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/json.h"
#include "base/task.h"
#include "client/content/manifest.h"

namespace Tessaril::Client {

/// One check of whether this app may play, and one update of its content.
class ContentUpdater {
public:
    enum class Outcome : std::uint8_t {
        UpToDate,
        Updated,
        AppTooOld,
        ServerBehind,
        Offline,  ///< No usable version reply, or no manifest.
        Failed,   ///< The manifest is damaged, or a file is still missing. The next run fetches what is left.
    };

    /// The server notice that calls for `RefreshInBackground`.
    static constexpr std::string_view ContentChangedKey = "content.changed";
    /// The preference that holds the last complete run's content version, "|" and the app's version.
    static constexpr std::string_view VersionPreference = "content.version";

    explicit ContentUpdater(std::string_view baseUrl);

    /// The updater must outlive the task.
    Task<Outcome> Run();

    /// Runs an updater of its own after 20 s, and calls back when that changed the content. Does nothing while an
    /// earlier refresh is waiting or running.
    static void RefreshInBackground(std::string baseUrl, std::function<void()> onUpdated);

    /// SHA-256 in lower-case hexadecimal.
    static std::string Hash(ByteSpan bytes);
    /// Escapes each segment for a URL, keeping the "/" between them.
    static std::string EscapePath(std::string_view path);
    /// "ios", "android" or "desktop".
    static std::string_view Platform();

    // What the run has learnt and done so far.
    std::string StoreUrl;
    std::string LatestVersion;
    float Progress = 0;  ///< 0..1, by bytes.
    std::int64_t BytesDone = 0;
    std::int64_t BytesTotal = 0;
    bool Downloading = false;

private:
    Task<Outcome> Apply(Manifest manifest);
    Task<bool> Download(Manifest::File file);

    Task<std::optional<Bytes>> GetBytes(std::string path) const;
    Task<std::optional<std::string>> GetText(std::string path) const;
    /// Absent unless the reply is JSON.
    Task<Json> GetJson(std::string path) const;

    std::string _baseUrl;
};

}  // namespace Tessaril::Client
