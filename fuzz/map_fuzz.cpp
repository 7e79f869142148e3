// Loads a map from files that the input holds one after another, with form feeds between them, and draws a part of it.

#include <array>
#include <cstdint>
#include <string_view>

#include "base/bytes.h"
#include "base/errors.h"
#include "base/text.h"
#include "client/world/map/chunk_composer.h"
#include "client/world/map/map_loader.h"

namespace Tessaril::Client {
namespace {

// The position in this list ties each part of the input to a path, so a new order changes what
// existing inputs mean.
constexpr std::array<std::string_view, 6> Paths{"Maps/m",       "Tilesets/t", "Maps/maps",
                                                "Maps/w_world", "Maps/n",     "Areas/m"};

/// Two rows of opaque, half-transparent and clear tiles, and a rest that is too small for another.
Texture MakePicture() {
    Image image(100, 70);
    for (int y = 0; y < image.Height(); ++y) {
        // The alpha of the second 32 columns climbs from 0 to 3 * 69 = 207, which still fits a
        // byte.
        for (int x = 0; x < 64; ++x) image.At(x, y) = {200, 100, 50, static_cast<std::uint8_t>(x < 32 ? 255 : 3 * y)};
    }
    return Texture(std::move(image));
}

// The list points into `region`, which must outlive it.
LayerList AllLayers(const MapRegion& region) {
    LayerList list;
    for (const LayersByFloor* table : {&region.Visual, &region.Overhead}) {
        for (const auto& [floor, layers] : *table) {
            for (const TileLayer& layer : layers) list.push_back(&layer);
        }
    }
    return list;
}

void Draw(const MapData& map) {
    for (const MapRegion& region : map.Regions) {
        // The area is 3 by 2 however large the region claims to be.
        Compose(map.Regions, {region.Area.X, region.Area.Y, 3, 2}, {AllLayers, &map.Grid, 0, 0.5f});
        for (const AnimatedTile& animated : region.Animated) {
            animated.Tile.Set->SpriteOf(animated.Tile->Animation.FrameAt(150));
        }
    }
}

void LoadAndDraw(std::string_view input) {
    static const Texture picture = MakePicture();
    const std::vector<std::string_view> files = Text::Split(input, '\f');
    const auto text = [&](std::string_view path) -> std::optional<std::string> {
        // Surplus parts are ignored and paths without a part are reported as absent: "a\fb" fills
        // only the first two.
        for (std::size_t i = 0; i < std::min(files.size(), Paths.size()); ++i) {
            if (Paths[i] == path) return std::string(files[i]);
        }
        return std::nullopt;
    };

    try {
        // The second argument is 0 or 1 by the input's length, so one more byte switches it. Every
        // image path yields the same picture. The three errors caught are accepted ways to refuse
        // an input; any other exception escapes and ends the run as a crash.
        Draw(LoadMapData("m", static_cast<int>(input.size() % 2), {text, [](std::string_view) { return picture; }}));
    } catch (const InvalidDataError&) {
    } catch (const IoError&) {
    } catch (const ArgumentError&) {
    }
}

}  // namespace
}  // namespace Tessaril::Client

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tessaril::Client::LoadAndDraw(Tessaril::Base::AsText({data, size}));
    return 0;
}
