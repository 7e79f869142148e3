/*
 * Holds the texts of one locale by key and hands out references to interned copies of them. `Load`
 * empties the table and fills it from the locale's folder, file by file; `SetLocale` stores the
 * choice before loading it. The interned copies are never removed here, so a reference from `T`
 * outlives the table it came from.
 */
#include "client/content/l10n.h"

#include "base/json.h"
#include "base/log.h"
#include "base/string_map.h"
#include "base/text.h"
#include "client/content/content_store.h"
#include "platform/app/application.h"
#include "platform/app/run_state.h"
#include "platform/storage/preferences.h"

namespace Tessaril::Client::L10n {
namespace {

constexpr std::string_view LocalePreference = "locale";

struct State {
    std::string Locale{Locales.front()};
    // Points into `Kept`, so clearing the table frees no text.
    StringMap<const std::string*> Table;
    /// Every text ever handed out, once. The language changes in the middle of an interface pass, while its callers
    /// still hold texts of the old one.
    StringSet Kept;
};

/// Adds all of a file's texts, or raises and adds none.
void Merge(State& state, std::string_view file) {
    // A blank file adds nothing and is no error.
    if (Text::IsBlank(file)) return;
    const auto members = Json::Parse(file).Members();
    for (const auto& [key, text] : members) {
        if (!text.IsString()) text.Fail("um texto");
    }
    // Files arrive in the order of their names, so for a repeated key the last file wins.
    for (const auto& [key, text] : members) state.Table[key] = &Intern(state.Kept, text.String());
}

}  // namespace

const std::string& T(std::string_view key) {
    auto& state = RunState<State>();
    const auto found = state.Table.find(key);
    return found != state.Table.end() ? *found->second : Intern(state.Kept, key);
}

const std::string& Locale() {
    return RunState<State>().Locale;
}

std::string_view DeviceLocale() {
    const std::string& language = Application::Info().Language;
    if (language == "pt") return "pt-BR";
    // Any language but Portuguese and Spanish gets English.
    return language == "es" ? "es" : "en";
}

void Load(std::optional<std::string_view> locale) {
    auto& state = RunState<State>();
    // A locale passed in is used for this load but not stored.
    state.Locale = locale ? std::string(*locale) : Preferences::GetString(LocalePreference, DeviceLocale());
    state.Table.clear();

    const std::string folder = "Locales/" + state.Locale;
    for (const auto& [name, file] : ContentStore::NamedTexts(folder)) {
        // Caught per file, so one malformed file costs only its own texts.
        try {
            Merge(state, file);
        } catch (const JsonError& error) {
            Log::Warning("[Tessaril] Traduções inválidas em {}/{}.json: {}", folder, name, error.what());
        }
    }
    if (state.Table.empty()) {
        Log::Warning("[Tessaril] Traduções não encontradas. Rode Tessaril → Sincronizar biblioteca e conteúdo.");
    }
}

void SetLocale(std::string_view locale) {
    Preferences::SetString(LocalePreference, locale);
    Load(locale);
}

std::string DisconnectKey(DisconnectReason reason) {
    return "net.disconnect." + Text::ToSnakeCase(ToString(reason));
}

}  // namespace Tessaril::Client::L10n
