/*
 * Helpers for reading editor JSON: custom properties are looked up by name and type in Property,
 * on which the typed readers build.
 */
#include "client/world/map/tiled_format.h"

namespace Tessaril::Client::Tiled {

std::string Stem(std::string_view fileName) {
    if (const auto slash = fileName.find_last_of("/\\"); slash != std::string_view::npos) {
        fileName.remove_prefix(slash + 1);
    }
    // Only the last extension goes: "a/b.c.png" gives "b.c". Without a dot the whole name stays.
    return std::string(fileName.substr(0, fileName.rfind('.')));
}

Json Property(const Json& owner, std::string_view name, bool (Json::*accepts)() const) {
    for (const Json& property : owner["properties"].ItemsIfArray()) {
        Json value = property["value"];
        // A property of the right name but the wrong type does not end the search; a later one may
        // still fit.
        if (property["name"].String() == name && (value.*accepts)()) return value;
    }
    return {};
}

std::optional<float> ReadFloat(const Json& owner, std::string_view name) {
    const Json value = Property(owner, name, &Json::IsNumber);
    return value.Exists() ? std::optional(value.Float()) : std::nullopt;
}

std::optional<std::string> ReadString(const Json& owner, std::string_view name) {
    const Json value = Property(owner, name);
    if (value.IsNull()) return std::nullopt;
    // Numbers and booleans become their JSON text, so 5 reads as "5".
    return value.IsNumber() || value.IsBool() ? value.Serialize() : value.String();
}

ZoneType ParseZone(std::string_view name) {
    if (name == "safe") return ZoneType::Safe;
    if (name == "pvp_free") return ZoneType::PvpFree;
    return name == "instance" ? ZoneType::Instance : ZoneType::Normal;
}

}  // namespace Tessaril::Client::Tiled
