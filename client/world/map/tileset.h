#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/graphics/sprite.h"

namespace Tessaril::Client {

/// A looping sequence of tiles of one tileset.
struct TileAnimation {
    std::vector<int> Frames;
    std::vector<int> Durations;  ///< In milliseconds, each at least 1.

    /// The tile shown at a time of the clock. There must be a frame.
    int FrameAt(std::int64_t milliseconds) const;
};

/// A picture cut into square tiles, numbered row by row from its top left, and what is known of each.
class Tileset {
public:
    static constexpr int TileSize = 32;

    enum class Coverage : std::uint8_t { Clear, Partial, Opaque };

    struct Tile {
        bool Blocks = false;
        bool Overhead = false;
        bool Low = false;
        Coverage Covers = Coverage::Clear;
        Color32 AverageColor;  ///< Opaque already when most of the tile is.
        TileAnimation Animation;

        bool Animated() const { return !Animation.Frames.empty(); }
    };

    /// `texture` must be readable. Raises `InvalidDataError` for a number of columns that no picture can have.
    Tileset(std::string name, Texture texture, int columns, int count);

    const std::string& Name() const { return _name; }
    int Count() const { return _count; }

    /// Whether the tile lies inside the picture, which `PixelsOf` and `AreaOf` take for granted. A tile outside it
    /// covers nothing.
    bool InImage(int id) const {
        return id >= 0 && id < std::ssize(_tiles) && (_columns <= _imageColumns || id % _columns < _imageColumns);
    }

    /// Any id, since the tileset may speak of tiles that its picture or its count leaves out.
    Tile& Edit(int id);
    /// Any id; one that is not a tile here has no properties.
    const Tile& operator[](int id) const {
        return id >= 0 && id < std::ssize(_tiles) ? _tiles[static_cast<std::size_t>(id)] : BelowThePicture(id);
    }

    /// Raises `ArgumentOutOfRangeError` for a tile outside the picture.
    Color32 AverageColor(int id) const {
        if (!InImage(id)) FailOutsideThePicture(id);
        return _tiles[static_cast<std::size_t>(id)].AverageColor;
    }

    /// The tile's bottom-left pixel; the row above it begins `Stride` pixels further.
    const Color32* PixelsOf(int id) const;
    std::ptrdiff_t Stride() const { return _texture.Width(); }

    /// In pixels from the picture's bottom left.
    Rect AreaOf(int id) const;
    /// One world unit wide, hanging by its top-left corner; none for a tile outside the picture.
    Sprite SpriteOf(int id) const;

private:
    const Tile& BelowThePicture(int id) const;
    [[noreturn]] void FailOutsideThePicture(int id) const;
    Vec2Int CornerOf(int id) const;
    void Survey(int id);

    std::string _name;
    Texture _texture;
    int _columns;
    int _imageColumns;
    int _count;
    std::vector<Tile> _tiles;              ///< Those of the picture's rows.
    std::map<int, Tile> _belowThePicture;  ///< Only those that the tileset says something of.
};

}  // namespace Tessaril::Client
