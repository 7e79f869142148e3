#pragma once

#include <optional>
#include <string>

#include "shared/definitions/enums.h"

namespace Tessaril::Shared {

struct MapDefinition {
    std::string Id;
    std::string Name;
    std::string File;
    std::optional<std::string> World;
    int Version = 1;
    int MinLevel = 0;
    ZoneType DefaultZone = ZoneType::Normal;
    std::optional<std::string> Music;
    bool IsStartingMap = false;
    bool DevOnly = false;
    bool Premium = false;

    /// Where the map is loaded from: its world when it names one, else its file.
    const std::string& Source() const { return World && !World->empty() ? *World : File; }
};

}  // namespace Tessaril::Shared
