#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "platform/graphics/texture.h"
#include "shared/world/position.h"

namespace Tessaril::Client {

class MapView;

/// The parts of one map that one character has seen, kept in the preferences.
class FogOfWar {
public:
    static constexpr int CellTiles = 2;
    static constexpr int RevealRadius = 11;
    static constexpr double SaveEverySeconds = 15;

    static FogOfWar For(std::string_view server, std::string_view character, const MapView& map);

    /// Loads what is stored under the preference `key`, even if that was saved for other bounds.
    FogOfWar(std::string key, RectInt bounds);

    /// Reveals the tiles around the player, on any floor, and saves now and then.
    void Tick(Position player);

    bool IsExplored(int tileX, int tileY) const;
    /// Of the cells under the tile rectangles; 0 when there are none.
    float ExploredFraction(std::span<const RectInt> rects) const;
    bool AnyExplored(RectInt rect) const;

    /// One pixel per cell: dark where unexplored, else transparent.
    const Platform::Texture& Texture();
    /// The texture coordinates of the tiles from (x0, y0) up to, not including, (x1, y1).
    Rect Uv(int x0, int y0, int x1, int y1) const;
    Vec2Int GridTiles() const { return {_cw * CellTiles, _ch * CellTiles}; }

    /// Writes to disk what has changed. Destruction does not save.
    void Save();
    /// Saves, and lets go of the texture.
    void Dispose();

private:
    /// The cells under the tiles from `first` to `last`, both included.
    RectInt CellsUnder(Vec2Int first, Vec2Int last) const;
    std::optional<std::size_t> CellAt(std::int64_t tileX, std::int64_t tileY) const;
    std::size_t IndexOf(int cx, int cy) const { return static_cast<std::size_t>(cy) * _cw + cx; }
    void Load();
    void Reveal(Vec2Int tile);

    std::string _key;
    RectInt _bounds;
    int _cw;
    int _ch;
    std::vector<bool> _seen;
    Platform::Texture _texture;
    bool _saveDirty = false;
    double _savedAt = 0;
    std::optional<Vec2Int> _last;
};

}  // namespace Tessaril::Client
