/*
 * Asks the server which protocol, app version and content it expects, then brings the content
 * store in line with the server's manifest. Run goes from the cheapest question to the dearest:
 * the version reply, the stamp of the last complete run, the manifest, and last the files that
 * differ. Hashes decide whether a file is fetched, dropped in favour of the built-in copy, or
 * refused after its download. The stamp is saved only after a run without failures.
 * RefreshInBackground makes the same check later, on an updater of its own.
 */
#include "client/services/content_updater.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "base/encoding.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/string_map.h"
#include "base/text.h"
#include "base/uri.h"
#include "client/content/content_store.h"
#include "client/services/addresses.h"
#include "client/services/json_reply.h"
#include "platform/app/application.h"
#include "platform/app/run_state.h"
#include "platform/app/wait.h"
#include "platform/net/http.h"
#include "platform/storage/preferences.h"
#include "shared/protocol/messages.h"
#include "shared/rules/client_versions.h"

namespace Tessaril::Client {
namespace {

using Outcome = ContentUpdater::Outcome;

constexpr double RequestTimeoutSeconds = 20;
constexpr double RefreshDelaySeconds = 20;

struct VersionReply {
    std::string StoreUrl;
    std::string LatestVersion;
    int Protocol = 0;
    std::string MinVersion;
    std::string Content;
};

// A failed request arrives here as an absent value and gives none, like any other non-object. One
// field of the wrong type discards the whole reply, so Run never acts on half of it.
std::optional<VersionReply> ReadVersion(const Json& json) {
    if (!json.IsObject()) return std::nullopt;
    try {
        VersionReply reply;
        reply.StoreUrl = json["storeUrl"].String();
        reply.LatestVersion = json["latestVersion"].String();
        // A reply without a protocol counts as matching this app, so the minimum version decides.
        reply.Protocol = json["protocol"].Int(Messages::ProtocolVersion);
        reply.MinVersion = json["minVersion"].String();
        reply.Content = json["content"].String();
        return reply;
    } catch (const JsonError& error) {
        Log::Warning("[Tessaril] Resposta de versão inválida: {}", error.what());
        return std::nullopt;
    }
}

std::optional<Manifest> ReadManifest(std::string_view text) {
    try {
        return Manifest::Parse(text);
    } catch (const JsonError& error) {
        Log::Warning("[Tessaril] Lista de conteúdo inválida: {}", error.what());
        return std::nullopt;
    }
}

struct Plan {
    std::vector<Manifest::File> Wanted;
    /// Downloads to drop, so that the built-in copy shows again.
    std::vector<std::string> Restore;
};

bool IsBuiltin(const std::string& path, const std::string& hash) {
    const std::string* builtin = Lookup(ContentStore::Builtin(), path);
    return builtin != nullptr && *builtin == hash;
}

// Say the manifest lists a file with hash H2. If the store already shows H2, nothing is planned;
// if the built-in copy is H2, the download covering it is dropped; otherwise the file is fetched.
Plan PlanFor(const Manifest& manifest) {
    Plan plan;
    for (const Manifest::File& file : manifest.Files) {
        if (ContentStore::CurrentHash(file.Path) == file.Hash) continue;
        if (IsBuiltin(file.Path, file.Hash)) {
            plan.Restore.push_back(file.Path);
        } else {
            plan.Wanted.push_back(file);
        }
    }
    // A path restored above differs from its built-in copy, so it is not added twice.
    for (const auto& [path, hash] : ContentStore::Applied()) {
        // Drops downloads that the manifest no longer lists and those that merely repeat the
        // built-in copy. The latter may also be in Wanted, when the manifest asks for a third
        // version.
        if (!manifest.Sizes.contains(path) || IsBuiltin(path, hash)) plan.Restore.push_back(path);
    }
    return plan;
}

/// One file that the disk refuses must not keep the others from being updated.
template <class Change>
bool TryOnDisk(const Change& change) {
    try {
        change();
        return true;
    } catch (const IoError& error) {
        Log::Warning("[Tessaril] {}", error.what());
        return false;
    }
}

// The strings are taken by value because the task outlives the call that starts it. The updater
// lives in this coroutine, which keeps it alive for as long as Run needs it.
Task<> Refresh(std::string baseUrl, std::function<void()> onUpdated) {
    try {
        co_await Wait::RealSeconds(RefreshDelaySeconds);
        ContentUpdater updater(baseUrl);
        const Outcome outcome = co_await updater.Run();
        if (outcome == Outcome::Updated) onUpdated();
    } catch (const std::exception& error) {
        Log::Warning("[Tessaril] Conteúdo novo não baixou agora: {}", error.what());
    }
}

struct Background {
    std::optional<Task<>> Refreshing;
};

}  // namespace

ContentUpdater::ContentUpdater(std::string_view baseUrl) : _baseUrl(BaseUrl(baseUrl)) {}

Task<Outcome> ContentUpdater::Run() {
    const std::string appVersion = Application::Info().Version;
    const std::string query =
        fmt::format("/client/version?platform={}&version={}", Platform(), Uri::Escape(appVersion));
    const Json json = co_await GetJson(query);
    const std::optional<VersionReply> reply = ReadVersion(json);
    if (!reply) co_return Outcome::Offline;

    // Set before the checks below, so that they are filled in even when the outcome is AppTooOld.
    StoreUrl = reply->StoreUrl;
    LatestVersion = reply->LatestVersion;
    // For an app on protocol 7, a reply of 8 means that the app is too old and 6 that the server
    // is behind. The minimum version counts only when the two are equal.
    if (reply->Protocol > Messages::ProtocolVersion) co_return Outcome::AppTooOld;
    if (reply->Protocol < Messages::ProtocolVersion) co_return Outcome::ServerBehind;
    if (ClientVersions::IsOlder(appVersion, reply->MinVersion)) co_return Outcome::AppTooOld;
    if (reply->Content.empty()) co_return Outcome::UpToDate;

    // What the preference vouches for was lost with the index, and stays lost even if this run gets halfway.
    if (ContentStore::IndexUnreadable()) Preferences::SetString(VersionPreference, "");
    // The app's version is included because another build can bring other built-in files. With
    // content "c12" and app 1.4.0 the stamp is "c12|1.4.0"; under app 1.5.0 it no longer matches,
    // and the manifest is compared again.
    const std::string stamp = reply->Content + '|' + appVersion;
    if (Preferences::GetString(VersionPreference) == stamp) co_return Outcome::UpToDate;

    const std::string manifestPath = "/client/content/manifest.json";
    const std::optional<std::string> text = co_await GetText(manifestPath);
    if (!text) co_return Outcome::Offline;
    std::optional<Manifest> manifest = ReadManifest(*text);
    if (!manifest) co_return Outcome::Failed;

    const Outcome outcome = co_await Apply(std::move(*manifest));
    // UpToDate is stamped too: the manifest was compared and nothing differed, so the next run can
    // stop before fetching it.
    if (outcome != Outcome::Failed) {
        Preferences::SetString(VersionPreference, stamp);
        Preferences::Save();
    }
    co_return outcome;
}

Task<Outcome> ContentUpdater::Apply(Manifest manifest) {
    const Plan plan = PlanFor(manifest);
    bool failed = false;
    // Removals come before downloads, since a path can be in both lists and the new file must be
    // the one that remains.
    for (const std::string& path : plan.Restore) {
        if (!TryOnDisk([&path] { ContentStore::Remove(path); })) failed = true;
    }

    BytesTotal = 0;
    for (const Manifest::File& file : plan.Wanted) BytesTotal = SaturatingAdd(BytesTotal, manifest.Sizes[file.Path]);
    Downloading = !plan.Wanted.empty();
    for (const Manifest::File& file : plan.Wanted) {
        const bool stored = co_await Download(file);
        if (stored) continue;
        Log::Warning("[Tessaril] Falha ao baixar {}.", file.Path);
        failed = true;
    }
    Downloading = false;

    // Judged by the plan, not by its success: even a run that ends in Failed may have changed some
    // files, so the store is told.
    const bool changed = !plan.Wanted.empty() || !plan.Restore.empty();
    if (changed) ContentStore::NotifyChanged();
    if (failed) co_return Outcome::Failed;
    co_return changed ? Outcome::Updated : Outcome::UpToDate;
}

Task<bool> ContentUpdater::Download(Manifest::File file) {
    // The path becomes part of a URL and a place in the store, so an invalid one is refused before
    // either use.
    if (!ContentStore::IsValidPath(file.Path)) co_return false;
    const std::string path = "/client/content/files/" + EscapePath(file.Path);
    const std::optional<Bytes> bytes = co_await GetBytes(path);
    // Taken over the bytes received, so a cut-off or different file is not stored. The comparison
    // is exact: the manifest's hashes must be in lower case.
    if (!bytes || Hash(*bytes) != file.Hash) co_return false;
    if (!TryOnDisk([&] { ContentStore::Store(file.Path, *bytes, file.Hash); })) co_return false;

    BytesDone += std::ssize(*bytes);
    // With 300 of 1200 bytes done this is 0.25. A total below 1 counts as complete instead of
    // dividing by zero, and the clamp covers files larger than the manifest says.
    Progress = BytesTotal < 1 ? 1 : Clamp01(static_cast<float>(BytesDone) / static_cast<float>(BytesTotal));
    co_return true;
}

void ContentUpdater::RefreshInBackground(std::string baseUrl, std::function<void()> onUpdated) {
    std::optional<Task<>>& refreshing = RunState<Background>().Refreshing;
    // A finished task leaves its slot free for the next refresh.
    if (refreshing && !refreshing->Done()) return;
    refreshing = Refresh(std::move(baseUrl), std::move(onUpdated));
}

std::string ContentUpdater::Hash(ByteSpan bytes) {
    return Sha256Hex(bytes);
}

std::string ContentUpdater::EscapePath(std::string_view path) {
    std::vector<std::string> segments;
    std::ranges::transform(Text::Split(path, '/'), std::back_inserter(segments), Uri::Escape);
    return Text::Join(segments, "/");
}

std::string_view ContentUpdater::Platform() {
    switch (Application::Info().Kind) {
        case PlatformKind::IPhone: return "ios";
        case PlatformKind::Android: return "android";
        default: return "desktop";
    }
}

Task<std::optional<Bytes>> ContentUpdater::GetBytes(std::string path) const {
    HttpRequest request{.Url = _baseUrl + path, .TimeoutSeconds = RequestTimeoutSeconds};
    HttpResponse response = co_await Http::Send(std::move(request));
    // A 204 without a body passes as zero bytes, while a 304 gives none.
    if (response.Status < 200 || response.Status > 299) co_return std::nullopt;
    co_return std::move(response.Body);
}

Task<std::optional<std::string>> ContentUpdater::GetText(std::string path) const {
    const std::optional<Bytes> bytes = co_await GetBytes(std::move(path));
    if (!bytes) co_return std::nullopt;
    co_return Text::Sanitize(AsText(*bytes));
}

Task<Json> ContentUpdater::GetJson(std::string path) const {
    const std::optional<Bytes> bytes = co_await GetBytes(std::move(path));
    co_return bytes ? ParseReply(*bytes) : Json();
}

}  // namespace Tessaril::Client
