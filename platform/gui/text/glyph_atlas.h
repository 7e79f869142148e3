#pragma once

#include <compare>
#include <cstddef>
#include <map>
#include <vector>

#include "platform/graphics/texture.h"
#include "platform/gui/text/fonts.h"
#include "platform/gui/view_state.h"

namespace Tessaril::Platform::Gui {

/// Rasterised glyphs, white on clear, packed in rows into as many textures as they need.
class GlyphAtlas {
public:
    /// Larger text is stretched from glyphs of this size.
    static constexpr float MaxPixelSize = 400;
    /// Of each of an outline's eight copies, times the text's own opacity.
    static constexpr float OutlineCopyOpacity = 0.9f;

    struct Request {
        const Face* Source = nullptr;
        unsigned Index = 0;
        float PixelSize = 0;
        float Shift = 0;  ///< Of the pen from a whole pixel.
        /// When positive, asks for the glyph's outline instead: eight opaque copies this many pixels away, merged
        /// into one. Fainter copies do not merge so: each darkens what the others left.
        float Outline = 0;

        auto operator<=>(const Request&) const = default;
    };

    struct Entry {
        std::size_t Page = 0;
        Box Pixels = {};  ///< From the pen; empty for a blank glyph.
        Box Uv = {};
    };

    const Entry& Get(const Request& request);

    const Texture& Page(std::size_t index) const { return _pages[index]; }
    std::size_t PageCount() const { return _pages.size(); }

private:
    /// A row of the newest page, holding glyphs of about its height.
    struct Shelf {
        int Y = 0;
        int Height = 0;
        int Used = 0;
    };

    Entry Store(const GlyphBitmap& bitmap);
    Shelf& FindRoom(int width, int height);

    std::map<Request, Entry> _entries;
    std::vector<Texture> _pages;
    std::vector<Shelf> _shelves;
};

}  // namespace Tessaril::Platform::Gui
