/*
 * Cuts a picture into tiles and works out how much of its cell each one covers and its average
 * colour. The constructor surveys the tiles inside the picture; afterwards Edit lets the loader
 * add properties and animations. Tiles of the picture's rows live in a vector, other ids in a map,
 * and both Edit and the index operator choose between them by the same test.
 */
#include "client/world/map/tileset.h"

#include <numeric>
#include <span>

#include "base/errors.h"
#include "base/string_map.h"
#include "base/text_fill.h"

namespace Tessaril::Client {

// Durations of 100 and 200 make a cycle of 300, so 550 leaves 250, passes the first frame and
// shows the second. Durations of at least 1 keep the cycle from being 0.
int TileAnimation::FrameAt(std::int64_t milliseconds) const {
    const std::int64_t cycle = std::accumulate(Durations.begin(), Durations.end(), std::int64_t{0});
    std::int64_t left = milliseconds % cycle;
    for (std::size_t i = 0; i + 1 < Frames.size(); ++i) {
        if (left < Durations[i]) return Frames[i];
        left -= Durations[i];
    }
    return Frames.back();
}

Tileset::Tileset(std::string name, Texture texture, int columns, int count)
    : _name(std::move(name)),
      _texture(std::move(texture)),
      _columns(columns),
      _imageColumns(_texture.Width() / TileSize),
      _count(count) {
    // The other methods divide by the number of columns.
    if (columns <= 0 || columns > Image::MaxSide / TileSize) {
        throw InvalidDataError(Text::Fill("Tileset '{0}' não pode ter {1} colunas.", _name, columns));
    }
    // Only whole rows count: 4 columns and a height of 100 pixels give at most 12 tiles.
    const int known = Clamp(count, 0, columns * (_texture.Height() / TileSize));
    _tiles.resize(static_cast<std::size_t>(known));
    for (int id = 0; id < known; ++id) {
        if (InImage(id)) Survey(id);
    }
}

Tileset::Tile& Tileset::Edit(int id) {
    if (id >= 0 && id < std::ssize(_tiles)) return _tiles[static_cast<std::size_t>(id)];
    return _belowThePicture[id];
}

const Tileset::Tile& Tileset::BelowThePicture(int id) const {
    static const Tile None;
    const Tile* below = Lookup(_belowThePicture, id);
    return below ? *below : None;
}

void Tileset::FailOutsideThePicture(int id) const {
    throw ArgumentOutOfRangeError("id", Text::Fill("O tile {0} fica fora da imagem do tileset '{1}'.", id, _name));
}

// Ids count from the top, pixel rows from the bottom: with 4 columns and a height of 96, tile 5
// has its corner at (32, 32).
Vec2Int Tileset::CornerOf(int id) const {
    return {id % _columns * TileSize, _texture.Height() - (id / _columns + 1) * TileSize};
}

const Color32* Tileset::PixelsOf(int id) const {
    const Vec2Int corner = CornerOf(id);
    return _texture.Pixels().Row(corner.Y).data() + corner.X;
}

Rect Tileset::AreaOf(int id) const {
    const Vec2Int corner = CornerOf(id);
    return {static_cast<float>(corner.X), static_cast<float>(corner.Y), TileSize, TileSize};
}

Sprite Tileset::SpriteOf(int id) const {
    if (!InImage(id)) return {};
    return {_texture, AreaOf(id), Pivot::TopLeft, TileSize};
}

// Each colour is weighted by its alpha, so invisible pixels do not tint the average. A tile with
// no visible pixel keeps its defaults and stays Clear.
void Tileset::Survey(int id) {
    constexpr int PixelCount = TileSize * TileSize;
    // On the minimap, a tile that covers most of its cell hides what is under it.
    constexpr double CoverageGain = 1.4;

    double weight = 0;
    double red = 0;
    double green = 0;
    double blue = 0;
    const Color32* corner = PixelsOf(id);
    for (int y = 0; y < TileSize; ++y) {
        for (const Color32 pixel : std::span(corner + y * Stride(), TileSize)) {
            const double alpha = pixel.A / 255.0;
            weight += alpha;
            red += alpha * pixel.R;
            green += alpha * pixel.G;
            blue += alpha * pixel.B;
        }
    }
    if (weight == 0) return;

    const auto byte = [](double channel) { return Saturate<std::uint8_t>(channel); };
    Tile& tile = _tiles[static_cast<std::size_t>(id)];
    tile.Covers = weight == PixelCount ? Coverage::Opaque : Coverage::Partial;
    // The gain makes the alpha reach 255 at about 71% coverage; half coverage gives 178.5 before
    // conversion.
    tile.AverageColor = {byte(red / weight), byte(green / weight), byte(blue / weight),
                         byte(weight / PixelCount * 255 * CoverageGain)};
}

}  // namespace Tessaril::Client
