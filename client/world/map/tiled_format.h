#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "shared/definitions/enums.h"

/// What the map editor's JSON files have in common.
namespace Tessaril::Client::Tiled {

/// A file name without its folder and extension: content is found by that alone.
std::string Stem(std::string_view fileName);

/// The value of the first custom property of that name that `accepts` takes; absent when there is none.
Json Property(const Json& owner, std::string_view name, bool (Json::*accepts)() const = &Json::Exists);

std::optional<float> ReadFloat(const Json& owner, std::string_view name);
std::optional<std::string> ReadString(const Json& owner, std::string_view name);

/// `Normal` for a name that is not known.
ZoneType ParseZone(std::string_view name);

}  // namespace Tessaril::Client::Tiled
