/*
 * Paints one pixel per tile from the average colours of the tiles on the loaded floor. Within each
 * region the visual layers come first, then the overhead ones, then the animated tiles, each
 * blended over what is already there. Blocked tiles are darkened in a last pass, so that this
 * happens once per pixel however many tiles were painted on it.
 */
#include "client/world/map/map_overview.h"

namespace Tessaril::Client {
namespace {

constexpr float BlockedBrightness = 0.72f;

/// The factors lie in 0..1.
Color32 Darkened(Color32 color, float redAndGreen, float blue) {
    const auto scaled = [](std::uint8_t channel, float factor) { return static_cast<std::uint8_t>(factor * channel); };
    return {scaled(color.R, redAndGreen), scaled(color.G, redAndGreen), scaled(color.B, blue), color.A};
}

/// Raises `ArgumentOutOfRangeError` for a tile outside its tileset's picture.
void Paint(Color32& pixel, TileRef tile, float shade) {
    if (!tile) return;
    Color32 color = tile.Set->AverageColor(tile.Id);
    if (color.A == 0) return;
    // A shade of 0.4 leaves 0.6 of red and green, but 0.7 of blue. Alpha is kept, as the blending
    // below needs it.
    if (shade > 0) color = Darkened(color, 1 - shade, 1 - MapRegion::BlueShadeShare * shade);
    // A translucent tile mixes with what lies under it. On an unpainted pixel there is nothing to
    // mix with, so its colour is taken whole.
    if (color.A < 255 && pixel.A != 0) {
        const auto mixed = [t = color.A / 255.0f](float from, float to) {
            return static_cast<std::uint8_t>(Lerp(from, to, t));
        };
        color = {mixed(pixel.R, color.R), mixed(pixel.G, color.G), mixed(pixel.B, color.B)};
    }
    pixel = {color.R, color.G, color.B, 255};
}

}  // namespace

Image BuildMinimap(const MapData& map) {
    const RectInt bounds = map.Bounds;
    if (std::min(bounds.Width, bounds.Height) <= 0 || std::max(bounds.Width, bounds.Height) > Image::MaxSide) return {};

    Image image(bounds.Width, bounds.Height);
    // Picture rows run opposite to tile rows: with bounds at Y 10 and height 20, row 10 goes to
    // picture row 19 and row 29 to 0.
    const auto pixelOf = [&image, left = bounds.X, lastRow = bounds.Bottom() - 1](int x, int y) -> Color32& {
        return image.At(x - left, lastRow - y);
    };

    for (const MapRegion& region : map.Regions) {
        std::vector<float> shades(static_cast<std::size_t>(region.Area.Height));
        // Shade depends on the row alone, so it is worked out once per row, at the middle of the
        // tiles.
        for (std::size_t row = 0; row < shades.size(); ++row) shades[row] = region.ShadeAt(row + 0.5f);
        const auto paint = [&](int x, int y, TileRef tile) { Paint(pixelOf(x, y), tile, shades[y - region.Area.Y]); };

        for (const LayersByFloor* table : {&region.Visual, &region.Overhead}) {
            for (const TileLayer& layer : LayersOf(*table, map.Floor)) {
                region.ForEachCell(layer,
                                   [&](int x, int y, std::uint32_t value) { paint(x, y, region.Resolve(value)); });
            }
        }
        for (const AnimatedTile& animated : region.Animated) {
            if (animated.Z == map.Floor) paint(animated.X, animated.Y, animated.Tile);
        }
    }

    for (int y = bounds.Y; y < bounds.Bottom(); ++y) {
        for (int x = bounds.X; x < bounds.Right(); ++x) {
            Color32& pixel = pixelOf(x, y);
            if (map.Grid.IsBlocked({x, y, map.Floor})) pixel = Darkened(pixel, BlockedBrightness, BlockedBrightness);
        }
    }
    return image;
}

}  // namespace Tessaril::Client
