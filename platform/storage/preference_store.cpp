#include "platform/storage/preference_store.h"

#include <array>
#include <utility>

#include "base/files.h"
#include "base/json.h"
#include "base/json_writer.h"
#include "base/log.h"
#include "base/string_map.h"
#include "platform/app/guarded.h"

namespace Tessaril::Platform {
namespace {

/// Long enough that dragging a slider does not sync the disk every frame.
constexpr double SaveDelaySeconds = 0.8;

/// JSON cannot tell 1 from 1.0, so the file has an object per type, in the order of `Value`'s alternatives.
constexpr std::array Sections = {"strings", "ints", "floats"};

}  // namespace

PreferenceStore::PreferenceStore(std::string_view dataFolder) : _file(Files::Join(dataFolder, "preferences.json")) {
    if (!Files::Exists(_file)) return;
    try {
        const Json file = Json::Parse(Files::ReadText(_file));
        for (const auto& [key, value] : file[Sections[0]].Required().Members()) _values[key] = value.String();
        for (const auto& [key, value] : file[Sections[1]].Required().Members()) _values[key] = value.Int();
        for (const auto& [key, value] : file[Sections[2]].Required().Members()) {
            // A number that was not finite has been written as null.
            if (!value.IsNull()) _values[key] = value.Float();
        }
    } catch (const std::runtime_error& error) {
        _values.clear();
        SetAside(error.what());
    }
}

PreferenceStore::~PreferenceStore() {
    Guarded([this] { Save(); });
}

void PreferenceStore::SetAside(std::string_view reason) {
    std::string aside = _file + ".damaged";
    for (int copy = 2; Files::Exists(aside); ++copy) aside = fmt::format("{}.damaged{}", _file, copy);
    try {
        Files::Rename(_file, aside);
        Log::Warning("[Tessaril] Preferências ilegíveis, guardadas em {}: {}", aside, reason);
    } catch (const IoError& error) {
        NeverSave();
        Log::Warning("[Tessaril] Preferências ilegíveis ({}), nada será gravado: {}", reason, error.what());
    }
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    return Lookup(_values, key);
}

void PreferenceStore::Set(std::string_view key, Value value) {
    if (const Value* stored = Find(key); stored != nullptr && *stored == value) return;
    _values[std::string(key)] = std::move(value);
    _changed = true;
}

void PreferenceStore::Step(double now) {
    if (!_changed) return;
    if (!_saveAt) _saveAt = now + SaveDelaySeconds;
    if (now >= *_saveAt) Save();
}

void PreferenceStore::Save() {
    _saveAt.reset();
    // After a failure only a request or a new change tries again, not every step.
    const bool changed = std::exchange(_changed, false);
    if (!_maySave || !(changed || _lastSaveFailed)) return;

    std::array<JsonObject, Sections.size()> sections;
    for (const auto& entry : _values) {
        JsonObject& section = sections[entry.second.index()];
        std::visit([&](const auto& value) { section.Set(entry.first, value); }, entry.second);
    }
    JsonObject file;
    for (std::size_t i = 0; i < Sections.size(); ++i) file.Set(Sections[i], sections[i]);

    try {
        Files::WriteAtomic(_file, file.Serialize());
        _lastSaveFailed = false;
    } catch (const IoError& error) {
        if (!std::exchange(_lastSaveFailed, true)) Log::Error("[Tessaril] Preferências não gravadas: {}", error.what());
    }
}

}  // namespace Tessaril::Platform
