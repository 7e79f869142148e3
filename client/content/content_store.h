#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/event.h"
#include "base/text.h"
#include "platform/audio/audio_clip.h"
#include "platform/graphics/texture.h"

/// Game content by path: the downloaded copy when one was applied, else the one that ships with the app.
///
/// Loaders take a path without extension ("Maps/maps"), and read anew on every call. Paths may come from the server:
/// one that `IsValidPath` refuses is simply not found. File-system errors pass to the caller.
namespace Tessaril::Client::ContentStore {

/// Path with extension to the SHA-256 of the file.
using Hashes = std::map<std::string, std::string, std::less<>>;
using TextsByName = std::map<std::string, std::string, Base::Text::OrdinalLess>;

/// The file `path` + ".json".
std::optional<std::string> Text(std::string_view path);

/// Every JSON file directly in a folder, in the order of the names without extension.
std::vector<std::string> Texts(std::string_view folder);
TextsByName NamedTexts(std::string_view folder);

/// The file `path` + ".png", or ".wav"; a null handle when there is none. A download that cannot be decoded gives a
/// warning and the built-in copy.
Platform::Texture Texture(std::string_view path);
Platform::AudioClip Audio(std::string_view path);

/// Whether either copy is there. Remembered until content changes, so it may be asked on every frame.
bool Exists(std::string_view path, std::string_view extension = ".json");

/// The file of the downloaded copy, when the index lists it and it is on disk.
std::optional<std::string> Downloaded(std::string_view path, std::string_view extension);

/// Whether a path stays inside the content folder and clear of its index.
bool IsValidPath(std::string_view path);

/// The folder of the downloads.
std::string Root();

// The paths from here on have their extension.

const Hashes& Applied();
const Hashes& Builtin();

/// Whether the index on disk is damaged, so that `Applied` has forgotten earlier downloads.
bool IndexUnreadable();

/// The recorded hash of the copy in use; the disk is not consulted.
std::optional<std::string> CurrentHash(std::string_view path);

/// These three raise `ArgumentError` for a path that is not valid.
std::string FullPath(std::string_view path);
void Store(std::string_view path, ByteSpan bytes, std::string_view hash);
void Remove(std::string_view path);

/// What `NotifyChanged` runs, in order, to make every cache of content drop or reload what it holds.
void SetReloadSteps(std::vector<std::function<void()>> steps);

/// Runs the reload steps, then raises `Changed`.
void NotifyChanged();
Event<>& Changed();
/// Grows with each `NotifyChanged`, for what is made from content and kept.
std::uint64_t Revision();

}  // namespace Tessaril::Client::ContentStore
