#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/string_map.h"
#include "client/world/map/map_loader.h"

namespace Tessaril::Testing {

/// Map files in memory, over one tileset "t" whose tiles are each of one colour.
struct MapFiles {
    /// Global ids. `Wall` blocks, `Fence` blocks and is low, and `Crown` is overhead. `Water` is black, and shows
    /// itself for 100 ms, `Clear` for 200 ms and `Grass` for 300 ms.
    enum Gid : std::uint8_t { Grass = 1, Haze, Wall, Fence, Crown, Water, Clear };

    static constexpr Base::Color32 GrassColor{40, 80, 120, 255};
    static constexpr Base::Color32 HazeColor{200, 100, 50, 128};
    static constexpr Base::Color32 WallColor{201, 100, 3, 255};
    static constexpr Base::Color32 FenceColor{100, 100, 100, 255};
    static constexpr Base::Color32 CrownColor{200, 200, 200, 255};

    MapFiles();

    // JSON texts. `members` are further members of the object, each followed by a comma.
    static std::string Region(int width, int height, std::initializer_list<std::string> layers,
                              std::string_view members = {});
    static std::string Layer(std::string_view cells, int floor = 0, std::string_view members = {});
    static std::string Objects(std::string_view objects, int floor = 0);
    /// `count` cells of one value.
    static std::string Repeated(int gid, int count);

    /// Loads the map "m": the file "Maps/m", unless the index says otherwise.
    Client::MapData Load(int floor = 0) const;
    Client::MapData Load(std::string region, int floor = 0);

    Base::StringMap<std::string> Texts;
    Platform::Texture Picture;
};

}  // namespace Tessaril::Testing
