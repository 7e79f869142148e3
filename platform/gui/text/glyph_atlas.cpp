/*
 * Renders a glyph when a request first asks for it, merges it into an outline if wanted, copies it
 * into a texture page and remembers where it lies. The shelves describe only the newest page, so
 * older pages take no more glyphs, and an entry keeps its place for as long as the atlas holds it.
 */
#include "platform/gui/text/glyph_atlas.h"

#include <cmath>
#include <cstdint>

namespace Tessaril::Platform::Gui {
namespace {

constexpr int PageSide = 1024;
/// Clear texels around each glyph, so that filtering never picks up a neighbour.
constexpr int Gutter = 1;
constexpr int ShelfStep = 4;

float CoverageAt(const GlyphBitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.Width || y >= bitmap.Height) return 0;
    const int index = y * bitmap.Width + x;
    return static_cast<float>(bitmap.Coverage[static_cast<std::size_t>(index)]) / 255;
}

// Blends the four texels around the point. `floor` takes -0.5 to column -1, where a cast would
// give 0.
float CoverageBetween(const GlyphBitmap& bitmap, float x, float y) {
    const float left = std::floor(x);
    const float top = std::floor(y);
    const auto alongRow = [&](int row) {
        const int column = static_cast<int>(left);
        return std::lerp(CoverageAt(bitmap, column, row), CoverageAt(bitmap, column + 1, row), x - left);
    };
    return std::lerp(alongRow(static_cast<int>(top)), alongRow(static_cast<int>(top) + 1), y - top);
}

/// What eight shifted copies of the glyph would add up to when the text is opaque. Merging them here makes an
/// outlined glyph two quads, not nine.
GlyphBitmap OutlineOf(const GlyphBitmap& glyph, float distance) {
    // A distance of 1.5 adds 2 pixels on each side, so a width of 10 becomes 14.
    const int grow = static_cast<int>(std::ceil(distance));
    GlyphBitmap outline{glyph.Left - grow, glyph.Top - grow, glyph.Width + 2 * grow, glyph.Height + 2 * grow, {}};
    for (int y = -grow; y < glyph.Height + grow; ++y) {
        for (int x = -grow; x < glyph.Width + grow; ++x) {
            float showsThrough = 1;
            for (const float dy : {-distance, 0.0f, distance}) {
                for (const float dx : {-distance, 0.0f, distance}) {
                    if (dx == 0 && dy == 0) continue;
                    const float copy = CoverageBetween(glyph, static_cast<float>(x) + dx, static_cast<float>(y) + dy);
                    // Multiplies what each copy lets through: two full copies leave 0.1 * 0.1, a
                    // coverage of 0.99, stored as 252.
                    showsThrough *= 1 - GlyphAtlas::OutlineCopyOpacity * copy;
                }
            }
            outline.Coverage.push_back(static_cast<std::uint8_t>(std::lround((1 - showsThrough) * 255)));
        }
    }
    return outline;
}

Box BoxOf(int x, int y, int width, int height, float unit) {
    return {static_cast<float>(x) * unit, static_cast<float>(y) * unit, static_cast<float>(x + width) * unit,
            static_cast<float>(y + height) * unit};
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Get(const Request& request) {
    // The empty entry goes in first, so a glyph that is blank, fails to render or is too large for
    // a page is not rasterised again.
    const auto [known, isNew] = _entries.try_emplace(request);
    if (isNew) {
        const GlyphBitmap bitmap = request.Source->Rasterize(request.Index, request.PixelSize, request.Shift);
        if (!bitmap.Coverage.empty()) {
            known->second = Store(request.Outline > 0 ? OutlineOf(bitmap, request.Outline) : bitmap);
        }
    }
    return known->second;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    const int width = bitmap.Width + 2 * Gutter;
    const int height = bitmap.Height + 2 * Gutter;
    if (width > PageSide || height > PageSide) return {};

    // Must come before `_pages.back()`, since it may add the page that the shelf lies on.
    Shelf& shelf = FindRoom(width, height);
    const int left = shelf.Used + Gutter;
    const int firstRow = shelf.Y + Gutter;
    shelf.Used += width;

    // The glyph lies upside down in the page; its coordinates turn it back.
    Image& page = _pages.back().EditRows(firstRow, bitmap.Height);
    auto coverage = bitmap.Coverage.begin();
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) page.At(left + x, firstRow + y).A = *coverage++;
    }
    return {_pages.size() - 1, BoxOf(bitmap.Left, bitmap.Top, bitmap.Width, bitmap.Height, 1),
            BoxOf(left, firstRow, bitmap.Width, bitmap.Height, 1.0f / PageSide)};
}

GlyphAtlas::Shelf& GlyphAtlas::FindRoom(int width, int height) {
    // Rounds up to a multiple of `ShelfStep`, so heights 13 to 16 share shelves of 16.
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.Height == shelfHeight && shelf.Used + width <= PageSide) return shelf;
    }

    int y = _shelves.empty() ? 0 : _shelves.back().Y + _shelves.back().Height;
    if (_pages.empty() || y + shelfHeight > PageSide) {
        // Clear texels are white too, so filtering at a glyph's edge blends the alpha and leaves
        // the colour alone.
        _pages.emplace_back(Image(PageSide, PageSide, Color32{255, 255, 255, 0}), Filter::Bilinear);
        _shelves.clear();
        y = 0;
    }
    // The reference holds until the next shelf is added, which may move the others.
    return _shelves.emplace_back(Shelf{y, shelfHeight, 0});
}

}  // namespace Tessaril::Platform::Gui
