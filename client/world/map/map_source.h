#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/texture.h"

namespace Tessaril::Client {

/// Where a map's files come from, by content path without extension. Both give "none" for a missing file.
struct MapSource {
    std::function<std::optional<std::string>(std::string_view path)> Text;
    std::function<Platform::Texture(std::string_view path)> Texture;
};

}  // namespace Tessaril::Client
