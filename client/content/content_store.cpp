/*
 * Finds content by path, asking the index of downloads first and the app's own assets second, then
 * returns it as text, texture or sound. The index maps paths to hashes; it is read from
 * applied.json on first use, kept in the run's state and written back whole by `Store` and
 * `Remove`. A downloaded file counts only while it is listed, so both writers order their steps to
 * leave an unlisted file rather than a wrong entry. Neither of them announces the change:
 * `NotifyChanged` must follow for caches and listeners to see it.
 */
#include "client/content/content_store.h"

#include <exception>
#include <utility>

#include "base/errors.h"
#include "base/files.h"
#include "base/json.h"
#include "base/json_writer.h"
#include "base/log.h"
#include "base/string_map.h"
#include "base/text_fill.h"
#include "client/content/manifest.h"
#include "client/content/wav.h"
#include "platform/app/application.h"
#include "platform/app/run_state.h"
#include "platform/graphics/image_codec.h"
#include "platform/storage/assets.h"

namespace Tessaril::Client::ContentStore {
namespace {

constexpr std::string_view IndexName = "applied.json";
// Refused by `IsValidPath` along with the index itself, so that no content file can take either
// name.
constexpr std::string_view IndexTempName = "applied.json.tmp";
constexpr std::string_view TextExtension = ".json";

// `Applied` and `Builtin` stay unset until first asked for, which tells "not read yet" from "read
// and found empty".
struct State {
    std::optional<Hashes> Applied;
    bool IndexUnreadable = false;
    std::optional<Hashes> Builtin;
    /// The answers of `Exists`, by path with extension.
    StringMap<bool> Existing;
    // Joins path and extension for `Exists`, and is reused so that a question asked on every frame
    // need not build a new string.
    Base::Text::Buffer ExistingKey;
    std::vector<std::function<void()>> ReloadSteps;
    Event<> Changed;
    std::uint64_t Revision = 0;
};

std::string BuiltinPath(std::string_view path) {
    return Files::Join("Content", path);
}

std::string IndexPath() {
    return Files::Join(Root(), IndexName);
}

// Gives an empty index in the UI preview, when there is no file, and when the file cannot be read.
// Only the last sets `IndexUnreadable`.
Hashes ReadApplied() {
    if (Application::Info().HasArgument("-uiPreview") || !Files::Exists(IndexPath())) return {};
    try {
        Hashes applied;
        for (const auto& [path, hash] : Json::Parse(Files::ReadText(IndexPath())).Members()) {
            // `Downloaded` hands listed paths to `FullPath`, which raises on an invalid one. An
            // entry dropped here also leaves the disk at the next save, which writes only what is
            // in memory.
            if (IsValidPath(path)) applied[path] = hash.String();
        }
        return applied;
    } catch (const std::exception& error) {
        Log::Warning("[Tessaril] applied.json ilegível, ignorando o conteúdo baixado: {}", error.what());
        RunState<State>().IndexUnreadable = true;
        return {};
    }
}

Hashes& Index() {
    auto& applied = RunState<State>().Applied;
    if (!applied) applied = ReadApplied();
    return *applied;
}

void SaveApplied() {
    // The map has changed by now, so the remembered answers go first, even if the write below
    // raises.
    RunState<State>().Existing.clear();
    JsonObject index;
    for (const auto& [path, hash] : Index()) index.Set(path, hash);
    Files::WriteAtomic(IndexPath(), index.Serialize());
    // Reached only when the write succeeded and the damaged file has been replaced.
    RunState<State>().IndexUnreadable = false;
}

/// Saves the index without the entry of `path`. Should the save fail, the entry stays, as it does on disk.
void SaveWithout(std::string_view path) {
    Hashes& index = Index();
    // Taking the node out keeps path and hash together for putting back. It is empty for a path
    // that was not listed, and the index is saved all the same.
    auto kept = index.extract(std::string(path));
    try {
        SaveApplied();
    } catch (...) {
        if (kept) index.insert(std::move(kept));
        throw;
    }
}

/// Takes the entry of `path` out of the index on disk, unless it names `hash` already.
void Unlist(std::string_view path, std::string_view hash) {
    // An entry with the same hash needs no write. One with "aa" when "bb" is being stored is taken
    // out. An unlisted path needs a write only while the index on disk is unreadable, and that
    // write replaces it.
    const Hashes& index = Index();
    const auto entry = index.find(path);
    // An index that could not be read may yet list the path on disk, and be read at the next start.
    if (entry == index.end() ? !RunState<State>().IndexUnreadable : entry->second == hash) return;
    SaveWithout(path);
}

// Without a manifest among the assets the map is empty, and is kept as such. A malformed one
// raises before `Builtin` is set, so the next call tries again.
Hashes ReadBuiltin() {
    Hashes builtin;
    if (const auto text = Assets::ReadText("ContentManifest.json")) {
        for (const Manifest::File& file : Manifest::Parse(*text).Files) builtin[file.Path] = file.Hash;
    }
    return builtin;
}

// Undecodable bytes become an empty image, whose texture `Texture` tests as null to choose its
// fallback.
Platform::Texture DecodeTexture(ByteSpan bytes) {
    return Platform::Texture(DecodeImage(bytes).value_or(Image()), Filter::Point);
}

}  // namespace

// The text is not parsed here, so a download with broken JSON is returned as it stands and does
// not give way to the built-in copy.
std::optional<std::string> Text(std::string_view path) {
    if (!IsValidPath(path)) return std::nullopt;
    if (const auto file = Downloaded(path, TextExtension)) return Files::ReadText(*file);
    return Assets::ReadText(BuiltinPath(path).append(TextExtension));
}

TextsByName NamedTexts(std::string_view folder) {
    while (folder.ends_with('/')) folder.remove_suffix(1);
    if (!IsValidPath(folder)) return {};

    // The slash keeps the folder "Items" from matching "ItemsOld/a.json".
    const std::string prefix = std::string(folder) + '/';
    TextsByName texts;
    const auto add = [&](std::string_view fileName) {
        // For the folder "Items", the entry "Items/old/a.json" arrives here as "old/a.json" and is
        // passed over.
        if (!fileName.ends_with(TextExtension) || fileName.find('/') != std::string_view::npos) return;
        const std::string name(fileName.substr(0, fileName.size() - TextExtension.size()));
        if (texts.contains(name)) return;
        // `Text` picks the copy, so a built-in name that was also downloaded gives the download. A
        // listed name with no file behind it is left out.
        if (auto text = Text(prefix + name)) texts.emplace(name, std::move(*text));
    };

    for (const std::string& fileName : Assets::List(BuiltinPath(folder))) add(fileName);
    for (const auto& [path, hash] : Index()) {
        if (path.starts_with(prefix)) add(std::string_view(path).substr(prefix.size()));
    }
    return texts;
}

std::vector<std::string> Texts(std::string_view folder) {
    std::vector<std::string> texts;
    for (auto& [name, text] : NamedTexts(folder)) texts.push_back(std::move(text));
    return texts;
}

Platform::Texture Texture(std::string_view path) {
    if (!IsValidPath(path)) return {};
    if (const auto file = Downloaded(path, ".png")) {
        // A read error passes to the caller; only a failed decode leads to the built-in copy.
        if (auto texture = DecodeTexture(Files::ReadBytes(*file))) return texture;
        Log::Warning("[Tessaril] Imagem baixada inválida: {}", *file);
    }
    const auto bytes = Assets::ReadBytes(BuiltinPath(path) + ".png");
    return bytes ? DecodeTexture(*bytes) : Platform::Texture();
}

AudioClip Audio(std::string_view path) {
    if (!IsValidPath(path)) return {};
    if (const auto file = Downloaded(path, ".wav")) {
        try {
            // The read is inside the `try` too, so a download that cannot be read also gives way
            // to the built-in sound. An error in the built-in one reaches the caller.
            return Wav::Load(Files::ReadBytes(*file), std::string(Files::Stem(*file)));
        } catch (const std::exception& error) {
            Log::Warning("[Tessaril] Som baixado inválido ({}): {}", *file, error.what());
        }
    }
    const std::string asset = BuiltinPath(path) + ".wav";
    const auto bytes = Assets::ReadBytes(asset);
    return bytes ? Wav::Load(*bytes, std::string(Files::Stem(asset))) : AudioClip();
}

bool Exists(std::string_view path, std::string_view extension) {
    auto& state = RunState<State>();
    const std::string_view file = state.ExistingKey.Concat(path, extension);
    if (const bool* known = Lookup(state.Existing, file)) return *known;

    // Validity is judged with the extension on, before either copy is looked for. Refusals and
    // misses are remembered like hits.
    const bool exists = IsValidPath(file) && (Downloaded(path, extension) || Assets::Exists(BuiltinPath(file)));
    state.Existing.emplace(file, exists);
    return exists;
}

std::optional<std::string> Downloaded(std::string_view path, std::string_view extension) {
    const std::string listed = Base::Text::Concat(path, extension);
    // A file in the folder that the index does not list counts as absent. The disk check below
    // covers the reverse, an entry whose file is gone.
    if (!Index().contains(listed)) return std::nullopt;
    std::string file = FullPath(listed);
    if (!Files::Exists(file)) return std::nullopt;
    return file;
}

bool IsValidPath(std::string_view path) {
    // A phone's storage may ignore case, and a folder of the index's name would displace it as surely as a file.
    const std::string_view top = path.substr(0, path.find('/'));
    // Only the first part of the path is compared: "Applied.JSON/x" is refused, while
    // "Maps/applied.json" passes this test.
    return Files::IsSafeRelativePath(path) && !Base::Text::EqualsIgnoreCase(top, IndexName) &&
           !Base::Text::EqualsIgnoreCase(top, IndexTempName);
}

std::string Root() {
    return Files::Join(Application::Info().DataFolder, "content");
}

const Hashes& Applied() {
    return Index();
}

bool IndexUnreadable() {
    Index();
    return RunState<State>().IndexUnreadable;
}

const Hashes& Builtin() {
    auto& builtin = RunState<State>().Builtin;
    if (!builtin) builtin = ReadBuiltin();
    return *builtin;
}

std::optional<std::string> CurrentHash(std::string_view path) {
    // An entry in the index hides the manifest's, even when its file is gone and the loaders would
    // fall back to the built-in copy.
    const std::string* hash = Lookup(Applied(), path);
    if (hash == nullptr) hash = Lookup(Builtin(), path);
    if (hash == nullptr) return std::nullopt;
    return *hash;
}

std::string FullPath(std::string_view path) {
    if (!IsValidPath(path)) throw ArgumentError("Caminho de conteúdo inválido: " + JsonValue(path).Serialize());
    return Files::Join(Root(), path);
}

// `hash` must be the digest of `bytes`: it is recorded as given, and `CurrentHash` reports it from
// then on.
void Store(std::string_view path, ByteSpan bytes, std::string_view hash) {
    // Should the process die between replacing the file and saving the index, an entry with another digest would
    // describe the new copy; unlisted, the copy is never read and is fetched again.
    Files::WriteAtomic(FullPath(path), bytes, [&] { Unlist(path, hash); });
    Index()[std::string(path)] = hash;
    SaveApplied();
}

void Remove(std::string_view path) {
    // The entry goes before the file: a file left unlisted is never read, while an entry left without its file would
    // vouch for the built-in copy as if it were the download.
    const std::string file = FullPath(path);
    // If the save raises, the entry is put back and the file is not touched, so the download stays
    // in use.
    SaveWithout(path);
    Files::Remove(file);
}

void SetReloadSteps(std::vector<std::function<void()>> steps) {
    RunState<State>().ReloadSteps = std::move(steps);
}

void NotifyChanged() {
    auto& state = RunState<State>();
    // Cleared before the steps run, so that a step asking `Exists` gets answers for the new
    // content.
    state.Existing.clear();
    for (const auto& step : state.ReloadSteps) step();
    // Raised ahead of the event, so that listeners already see the new number. A step that raises
    // leaves both undone.
    ++state.Revision;
    state.Changed.Raise();
}

Event<>& Changed() {
    return RunState<State>().Changed;
}

std::uint64_t Revision() {
    return RunState<State>().Revision;
}

}  // namespace Tessaril::Client::ContentStore
