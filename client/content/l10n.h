#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/text_fill.h"
#include "shared/protocol/disconnect_reason.h"

/// The texts of the current locale, by key.
namespace Tessaril::Client::L10n {

inline constexpr std::array<std::string_view, 3> Locales{"pt-BR", "en", "es"};

/// The text of `key`, or the key itself when there is none. The reference stays valid for the whole run, through
/// changes of language too, and `key` may be a temporary.
const std::string& T(std::string_view key);

/// The text with "{0}", "{1}"… replaced by texts and whole numbers. For what is drawn on every frame, keep a
/// `Text::Buffer` and use `buffer.Fill(L10n::T(key), values...)`.
template <class First, class... Rest>
std::string T(std::string_view key, const First& first, const Rest&... rest) {
    return Text::Fill(T(key), first, rest...);
}

/// "pt-BR" until the first `Load`.
const std::string& Locale();

/// A record's name: its own in the current language, else the text of `key`, else its Portuguese one, else
/// `fallback`. Valid as long as the record, the key's text and `fallback`.
template <class Record>
std::string_view NameOf(const Record& record, std::string_view key, std::string_view fallback) {
    if (const std::string& name = record.NameFor(Locale()); !name.empty()) return name;
    if (const std::string& text = T(key); text != key) return text;
    return record.NamePt.empty() ? fallback : std::string_view(record.NamePt);
}

/// The one of `Locales` that suits the device's language.
std::string_view DeviceLocale();

/// Rebuilds the table from content. Without a locale: the player's stored choice, else the device's.
void Load(std::optional<std::string_view> locale = std::nullopt);

/// Stores the player's choice, and loads it.
void SetLocale(std::string_view locale);

/// "net.disconnect.server_full".
std::string DisconnectKey(Shared::DisconnectReason reason);

}  // namespace Tessaril::Client::L10n
