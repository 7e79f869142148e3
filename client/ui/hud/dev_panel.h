#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/ui/hud/hud_pass.h"

namespace Tessaril::Client {

/// The developer's window: each button sends one command, which the server may obey or not.
class DevPanel {
public:
    void Draw(const HudPass& hud);

private:
    struct MapEntry {
        std::string Id;
        std::string NameKey;
    };

    /// The content's index of maps, read once.
    const std::vector<MapEntry>& DevMaps();

    std::optional<std::vector<MapEntry>> _maps;
    float _scroll = 0;
};

}  // namespace Tessaril::Client
