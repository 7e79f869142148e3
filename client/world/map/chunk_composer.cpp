/*
 * Flattens the layers of the map regions over a rectangle of cells into one image. Each cell
 * passes through four steps in a fixed order: its visible tiles are stacked, blended into a block
 * of pixels, lit, and copied to their place. The stack and the block are members reused from cell
 * to cell, so each step relies on the one before it having run for the same cell. A rectangle
 * without a single tile gives an empty image.
 */
#include "client/world/map/chunk_composer.h"

#include <array>
#include <bit>
#include <cstring>

namespace Tessaril::Client {
namespace {

constexpr int TileSize = Tileset::TileSize;

// Pixels are worked on as words, in rows of a fixed length and without branches, which compilers vectorise.
static_assert(std::endian::native == std::endian::little);
using PixelRow = std::array<std::uint32_t, TileSize>;
using Block = std::array<PixelRow, TileSize>;

// Shifts of the channels within a word. The first byte of a `Color32` is red, and the lowest one
// in little-endian order.
constexpr int Red = 0;
constexpr int Green = 8;
constexpr int Blue = 16;
constexpr int Alpha = 24;
constexpr std::uint32_t AlphaBits = 0xFFU << Alpha;

float Channel(std::uint32_t pixel, int shift) {
    // The detour through a signed integer changes nothing in 0..255, and its conversion to float
    // vectorises on more processors.
    return static_cast<float>(static_cast<std::int32_t>(pixel >> shift & 0xFF));
}

/// `value` lies in 0..255, and is cut towards zero.
std::uint32_t Bits(float value, int shift) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value)) << shift;
}

/// `pixel` moved by `t` towards `target` made opaque.
[[gnu::always_inline]] inline std::uint32_t Towards(std::uint32_t pixel, std::uint32_t target, float t) {
    const auto moved = [=](int shift) {
        const float from = Channel(pixel, shift);
        // From 100 towards 200 with `t` at 0.25 gives 125. Alpha heads for 255, so a clear pixel
        // reaches 63, cut from 63.75.
        return Bits(from + (Channel(target | AlphaBits, shift) - from) * t, shift);
    };
    return moved(Red) | moved(Green) | moved(Blue) | moved(Alpha);
}

void Copy(Block& block, TileRef tile) {
    const Color32* source = tile.Set->PixelsOf(tile.Id);
    // A tile's rows lie `Stride` pixels apart in its set, so they are copied one by one.
    for (int y = 0; y < TileSize; ++y) std::memcpy(block[y].data(), source + y * tile.Set->Stride(), sizeof(PixelRow));
}

void Blend(Block& block, TileRef tile) {
    Block over;
    Copy(over, tile);
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            // The upper tile's alpha is the weight: 0 leaves the pixel as it was, 255 replaces it.
            block[y][x] = Towards(block[y][x], over[y][x], Channel(over[y][x], Alpha) / 255);
        }
    }
}

void Darken(PixelRow& row, float redAndGreen, float blue) {
    for (std::uint32_t& pixel : row) {
        // Alpha is carried over untouched. The factors must lie in 0..1 to keep the channels
        // within range.
        pixel = Bits(Channel(pixel, Red) * redAndGreen, Red) | Bits(Channel(pixel, Green) * redAndGreen, Green) |
                Bits(Channel(pixel, Blue) * blue, Blue) | (pixel & AlphaBits);
    }
}

void Shade(Block& block, const MapRegion& region, int tileY) {
    const auto top = static_cast<float>(tileY - region.Area.Y);
    for (int y = 0; y < TileSize; ++y) {
        // Row 0 of a block is the tile's bottom, while shade is measured downwards from the
        // region's top. So row 0 lies almost a whole tile below the tile's upper edge, and the
        // last row right on it.
        const float shade = region.ShadeAt(top + static_cast<float>(TileSize - 1 - y) / TileSize);
        if (shade > 0) Darken(block[y], 1 - shade, 1 - MapRegion::BlueShadeShare * shade);
    }
}

void TintSafe(Block& block) {
    constexpr auto SafeColor = std::bit_cast<std::uint32_t>(Color32{120, 200, 255, 255});
    constexpr float Strength = 0.22f;
    for (PixelRow& row : block) {
        for (std::uint32_t& pixel : row) {
            // A mask instead of a branch. Without it the tint would give clear pixels an alpha of
            // 56.
            const std::uint32_t unlessClear = (pixel & AlphaBits) != 0 ? ~0U : 0U;
            pixel = Towards(pixel, SafeColor, Strength) & unlessClear;
        }
    }
}

/// Makes one cell at a time, so that all the work on its pixels happens in the processor's cache.
class Composer {
public:
    Composer(std::span<const MapRegion> regions, RectInt tiles, const Composition& composition)
        : _tiles(tiles), _composition(composition) {
        for (const MapRegion& region : regions) {
            // Keeps the order of the regions, so a later one lies above an earlier one. The
            // pointers need the caller's regions to outlive the composer.
            if (region.Area.Overlaps(tiles)) _sources.push_back({&region, composition.LayersOf(region)});
        }
    }

    Image Run() {
        Image image;
        for (int y = _tiles.Y; y < _tiles.Bottom(); ++y) {
            for (int x = _tiles.X; x < _tiles.Right(); ++x) {
                if (!Stack(x, y)) continue;
                if (image.Empty()) image = Image(_tiles.Width * TileSize, _tiles.Height * TileSize);
                // The cell has tiles, but they are all clear: the image must exist, yet nothing is
                // drawn.
                if (_stack.empty()) continue;
                Flatten();
                Light(x, y);
                Store(image, x, y);
            }
        }
        return image;
    }

private:
    struct Source {
        const MapRegion* Region;
        LayerList Layers;
    };

    /// Collects the tiles of a cell that show, the lowest first. False when it has no tile at all.
    bool Stack(int x, int y) {
        _stack.clear();
        bool any = false;
        for (const auto& [region, layers] : _sources) {
            if (!region->Contains(x, y)) continue;
            for (const TileLayer* layer : layers) {
                const TileRef tile = region->Resolve(region->ValueAt(*layer, x, y));
                if (!tile) continue;
                any = true;
                // An opaque tile hides what lies below it, so that work is dropped. Floor, bush
                // and then an opaque wall leave only the wall. An opaque tile can therefore stand
                // only at the front of the stack.
                if (tile->Covers == Tileset::Coverage::Opaque) _stack.clear();
                if (tile->Covers != Tileset::Coverage::Clear) _stack.push_back(tile);
            }
        }
        return any;
    }

    void Flatten() {
        // The block still holds the previous cell. An opaque tile overwrites all of it; otherwise
        // it must be cleared before blending. `front` needs a stack that isn't empty, which `Run`
        // has checked.
        if (_stack.front()->Covers != Tileset::Coverage::Opaque) _block = {};
        for (const TileRef tile : _stack) {
            if (tile->Covers == Tileset::Coverage::Opaque) {
                Copy(_block, tile);
            } else {
                Blend(_block, tile);
            }
        }
    }

    void Light(int x, int y) {
        for (const Source& source : _sources) {
            const MapRegion& region = *source.Region;
            // Each region that holds the cell adds its shade, so overlapping ones darken it more
            // than once.
            if ((region.ShadeTop > 0 || region.ShadeBottom > 0) && region.Contains(x, y)) Shade(_block, region, y);
        }
        if (_composition.TintGrid && _composition.TintGrid->IsSafe({x, y, _composition.Floor})) TintSafe(_block);
        // Dimming comes last, so that it darkens the safe tint as well.
        if (_composition.Dim < 1) {
            for (PixelRow& row : _block) Darken(row, _composition.Dim, _composition.Dim);
        }
    }

    void Store(Image& image, int x, int y) const {
        const int left = (x - _tiles.X) * TileSize;
        // The image counts rows from the bottom and the map from the top. With tiles from 10 up to
        // but not including 14, row 10 lands three tiles up and row 13 at 0.
        const int bottom = (_tiles.Bottom() - 1 - y) * TileSize;
        for (int row = 0; row < TileSize; ++row) {
            std::memcpy(static_cast<void*>(&image.At(left, bottom + row)), _block[row].data(), sizeof(PixelRow));
        }
    }

    RectInt _tiles;
    const Composition& _composition;
    std::vector<Source> _sources;
    std::vector<TileRef> _stack;
    Block _block{};
};

}  // namespace

Image Compose(std::span<const MapRegion> regions, RectInt tiles, const Composition& composition) {
    return Composer(regions, tiles, composition).Run();
}

}  // namespace Tessaril::Client
