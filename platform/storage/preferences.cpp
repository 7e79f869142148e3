/*
 * A typed front for the current PreferenceStore: setters hand over a value as one of the store's
 * variant types, and getters take it back only as that same type.
 */
#include "platform/storage/preferences.h"

#include "platform/storage/preference_store.h"

namespace Tessaril::Platform::Preferences {
namespace {

template <class T, class Fallback>
T Get(std::string_view key, Fallback fallback) {
    // For a null pointer std::get_if gives null, just as it does for another alternative, so an
    // unknown key and a key of another type both end in the fallback.
    const T* stored = std::get_if<T>(PreferenceStore::Current().Find(key));
    return stored != nullptr ? *stored : T(fallback);
}

}  // namespace

bool Has(std::string_view key) {
    return PreferenceStore::Current().Find(key) != nullptr;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get<std::string>(key, fallback);
}

int GetInt(std::string_view key, int fallback) {
    return Get<int>(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get<float>(key, fallback);
}

void SetString(std::string_view key, std::string_view value) {
    // The copy is explicit because a string_view does not convert to std::string implicitly.
    PreferenceStore::Current().Set(key, std::string(value));
}

void SetInt(std::string_view key, int value) {
    PreferenceStore::Current().Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    PreferenceStore::Current().Set(key, value);
}

void Save() {
    PreferenceStore::Current().Save();
}

void NeverSave() {
    PreferenceStore::Current().NeverSave();
}

}  // namespace Tessaril::Platform::Preferences
