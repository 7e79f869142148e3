/*
 * Keeps a grid of seen cells over a map's bounds, stores it as text in the preferences and paints
 * it as a texture. The constructor loads the stored grid; Tick reveals cells as the player moves
 * and saves at intervals. The seen flags are the truth that the texture and the stored text are
 * made from, so a change to them must mark the fog for saving and update a texture that already
 * exists. Dispose must be called, or Save, to keep the latest changes.
 */
#include "client/world/minimap/fog_of_war.h"

#include <algorithm>

#include "base/encoding.h"
#include "base/number_format.h"
#include "base/text.h"
#include "base/text_fill.h"
#include "client/kit/paint.h"
#include "client/world/map/map_view.h"
#include "platform/app/time.h"
#include "platform/storage/preferences.h"

namespace Tessaril::Client {
namespace {

// The same colour, so that filtering blends only the alpha across the fog's edge.
constexpr Color32 Hidden{10, 11, 18, 250};
constexpr Color32 Seen{10, 11, 18, 0};

// " North Gate " becomes "north_gate", so case and outer spaces do not make a new key.
std::string Sanitize(std::string_view text) {
    return text.empty() ? "_" : Text::Replace(Text::ToLower(Text::Trim(text)), " ", "_");
}

/// The stored form: "left,top,columns,rows:bits", the bits in Base64, row by row and the lowest of a byte first.
struct StoredFog {
    Vec2Int Origin;
    int Columns = 0;
    int Rows = 0;
    Bytes Bits;

    static std::optional<StoredFog> Parse(std::string_view text) {
        const std::size_t colon = text.find(':');
        if (colon == std::string_view::npos) return std::nullopt;

        std::vector<int> numbers;
        for (const std::string_view field : Text::Split(text.substr(0, colon), ',')) {
            const auto number = Number::ParseInt<int>(field);
            if (!number) return std::nullopt;
            numbers.push_back(*number);
        }
        auto bits = FromBase64(text.substr(colon + 1));
        // Load divides by the number of columns, so it must be positive. A negative number of rows
        // merely gives Load nothing to read.
        if (numbers.size() != 4 || numbers[2] <= 0 || !bits) return std::nullopt;
        return StoredFog{{numbers[0], numbers[1]}, numbers[2], numbers[3], std::move(*bits)};
    }

    std::string ToString() const {
        return Text::Fill("{0},{1},{2},{3}:{4}", Origin.X, Origin.Y, Columns, Rows, ToBase64(Bits));
    }
};

}  // namespace

FogOfWar FogOfWar::For(std::string_view server, std::string_view character, const MapView& map) {
    return {Text::Concat("fog.", Sanitize(server), ".", Sanitize(character), ".", map.MapId()), map.Bounds()};
}

// Sizes round up to whole cells: a width of 5 tiles takes 3. The flags are sized by IndexOf(0,
// _ch), which is columns times rows, so _cw and _ch must be declared before _seen.
FogOfWar::FogOfWar(std::string key, RectInt bounds)
    : _key(std::move(key)),
      _bounds(bounds),
      _cw(std::max(1, (bounds.Width + 1) / CellTiles)),
      _ch(std::max(1, (bounds.Height + 1) / CellTiles)),
      _seen(IndexOf(0, _ch)) {
    Load();
}

void FogOfWar::Load() {
    const auto stored = StoredFog::Parse(Preferences::GetString(_key));
    if (!stored) return;

    // Bounded by the bits that are really there, whatever size the text claims.
    const std::int64_t count =
        std::min<std::int64_t>(std::int64_t{stored->Columns} * stored->Rows, 8 * std::ssize(stored->Bits));
    for (std::int64_t i = 0; i < count; ++i) {
        // Cell 10 is bit 2 of byte 1.
        if ((stored->Bits[i / 8] >> i % 8 & 1) == 0) continue;
        // Goes through map tiles, so the bounds may have changed: stored cell 3 from origin 0 is
        // tile 6, which is cell 5 once the bounds begin at -4. Cells outside the present bounds
        // are dropped.
        const auto cell = CellAt(stored->Origin.X + CellTiles * (i % stored->Columns),
                                 stored->Origin.Y + CellTiles * (i / stored->Columns));
        if (cell) _seen[*cell] = true;
    }
}

void FogOfWar::Save() {
    _savedAt = Time::Real();
    // Clears the flag as it is read, so nothing is written again until Reveal finds a new cell.
    if (!std::exchange(_saveDirty, false)) return;

    // Rounded up to whole bytes: 9 cells need 2.
    StoredFog stored{{_bounds.X, _bounds.Y}, _cw, _ch, Bytes((_seen.size() + 7) / 8)};
    for (std::size_t i = 0; i < _seen.size(); ++i) {
        if (_seen[i]) stored.Bits[i / 8] |= 1U << i % 8;
    }
    Preferences::SetString(_key, stored.ToString());
    Preferences::Save();
}

void FogOfWar::Dispose() {
    Save();
    // Texture paints it anew from the seen flags if it is asked for again.
    _texture = {};
}

void FogOfWar::Tick(Position player) {
    // The last tile is unset at first, so the first Tick always reveals.
    if (const Vec2Int tile{player.X, player.Y}; tile != _last) {
        _last = tile;
        Reveal(tile);
    }
    if (_saveDirty && Time::Real() - _savedAt > SaveEverySeconds) Save();
}

void FogOfWar::Reveal(Vec2Int tile) {
    // The square only narrows the search; the distance from the player's tile centre to the cell's
    // centre decides, and exactly RevealRadius still counts.
    const RectInt cells = CellsUnder({SaturatingAdd(tile.X, -RevealRadius), SaturatingAdd(tile.Y, -RevealRadius)},
                                     {SaturatingAdd(tile.X, RevealRadius), SaturatingAdd(tile.Y, RevealRadius)});
    const Vec2 eye(tile.X + 0.5f, tile.Y + 0.5f);
    for (int cy = cells.Y; cy < cells.Bottom(); ++cy) {
        for (int cx = cells.X; cx < cells.Right(); ++cx) {
            const Vec2 center(_bounds.X + CellTiles * cx + 1, _bounds.Y + CellTiles * cy + 1);
            if (_seen[IndexOf(cx, cy)] || (center - eye).LengthSquared() > RevealRadius * RevealRadius) continue;
            _seen[IndexOf(cx, cy)] = true;
            _saveDirty = true;
            // Texture rows run from the bottom, cells from the top. Without a texture there is
            // nothing to update, since Texture will paint from the flags.
            if (const int row = _ch - 1 - cy; _texture) _texture.EditRows(row, 1).At(cx, row) = Seen;
        }
    }
}

RectInt FogOfWar::CellsUnder(Vec2Int first, Vec2Int last) const {
    const auto cell = [](int tile, int origin) { return SaturatingSubtract(tile, origin) / CellTiles; };
    const int left = std::max(0, cell(first.X, _bounds.X));
    const int top = std::max(0, cell(first.Y, _bounds.Y));
    const int right = std::min(_cw - 1, cell(last.X, _bounds.X));
    const int bottom = std::min(_ch - 1, cell(last.Y, _bounds.Y));
    // A range beyond the right or bottom edge gets size 0, not a negative one: with 5 columns and
    // a left of 7, it is max(6, 4) - 7 + 1 = 0.
    return {left, top, std::max(left - 1, right) - left + 1, std::max(top - 1, bottom) - top + 1};
}

std::optional<std::size_t> FogOfWar::CellAt(std::int64_t tileX, std::int64_t tileY) const {
    // Rounds down, so the tile just left of the bounds falls in cell -1 and is refused; plain
    // division would put it in cell 0.
    const std::int64_t cx = FloorDivide(tileX - _bounds.X, CellTiles);
    const std::int64_t cy = FloorDivide(tileY - _bounds.Y, CellTiles);
    if (cx < 0 || cy < 0 || cx >= _cw || cy >= _ch) return std::nullopt;
    return IndexOf(static_cast<int>(cx), static_cast<int>(cy));
}

bool FogOfWar::IsExplored(int tileX, int tileY) const {
    const auto cell = CellAt(tileX, tileY);
    return cell && _seen[*cell];
}

float FogOfWar::ExploredFraction(std::span<const RectInt> rects) const {
    std::int64_t counted = 0;
    std::int64_t explored = 0;
    for (const RectInt rect : rects) {
        // Turns the exclusive end into the last tile included, as CellsUnder expects.
        const auto last = [](int start, int end) { return SaturatingAdd(std::max(start, end), -1); };
        const RectInt cells = CellsUnder({rect.X, rect.Y}, {last(rect.X, rect.Right()), last(rect.Y, rect.Bottom())});
        counted += std::int64_t{cells.Width} * cells.Height;
        for (int cy = cells.Y; cy < cells.Bottom(); ++cy) {
            for (int cx = cells.X; cx < cells.Right(); ++cx) explored += _seen[IndexOf(cx, cy)] ? 1 : 0;
        }
    }
    return counted == 0 ? 0 : static_cast<float>(explored) / static_cast<float>(counted);
}

bool FogOfWar::AnyExplored(RectInt rect) const {
    return ExploredFraction({&rect, 1}) > 0;
}

const Platform::Texture& FogOfWar::Texture() {
    if (!_texture) {
        // Painted from the flags only once; after that Reveal edits single pixels.
        const auto pixel = [this](int cx, int row) { return _seen[IndexOf(cx, _ch - 1 - row)] ? Seen : Hidden; };
        _texture = Paint(_cw, _ch, Filter::Bilinear, pixel);
    }
    return _texture;
}

Rect FogOfWar::Uv(int x0, int y0, int x1, int y1) const {
    // Measured by the grid, which may be a tile larger than the bounds, because the texture covers
    // whole cells. V counts from the bottom: in a grid 20 high, tiles 0 to 4 from the top begin at
    // 0.8 and are 0.2 high.
    const Vec2 size(GridTiles().X, GridTiles().Y);
    return {(x0 - _bounds.X) / size.X, (size.Y - (y1 - _bounds.Y)) / size.Y, (x1 - x0) / size.X, (y1 - y0) / size.Y};
}

}  // namespace Tessaril::Client
