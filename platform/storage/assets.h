#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

/// The read-only files that ship with the app. A path has its extension and "/" between folders
/// ("Content/Maps/maps.json"); one that would leave the asset folder finds nothing. A file that is there but cannot be
/// read is logged and counts as missing.
namespace Tessaril::Platform::Assets {

bool Exists(std::string_view path);

std::optional<Bytes> ReadBytes(std::string_view path);

/// Valid UTF-8, without a byte-order mark.
std::optional<std::string> ReadText(std::string_view path);

/// The names of the files directly in a folder, in ordinal order. The folder may end in "/".
std::vector<std::string> List(std::string_view folder);

}  // namespace Tessaril::Platform::Assets
