#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gui/style.h"
#include "platform/gui/text/fonts.h"
#include "platform/gui/text/glyph_atlas.h"
#include "platform/gui/text/text_layout.h"

namespace Tessaril::Platform::Gui {

/// The glyphs of a text, in pixels from the left end of its first baseline.
struct TextMesh {
    struct Look {
        float Scale = 1;    ///< Pixels per unit.
        float Align = 0;    ///< Of the lines among themselves, 0 to 1.
        float Outline = 0;  ///< See `GlyphAtlas::Request::Outline`.

        bool operator==(const Look&) const = default;
    };

    struct Piece {
        Box At;
        Box Uv;
    };

    /// The glyphs that lie on one page of the atlas.
    struct Part {
        Texture Page;
        std::vector<Piece> Glyphs;
    };

    Look Appearance;
    std::vector<Part> Parts;
    Box Ink;
};

/// A laid-out text and the meshes made of it so far.
struct TextRun {
    TextLayout Layout;
    std::vector<TextMesh> Meshes;
    std::uint64_t LastFrame = 0;
};

/// Keeps texts laid out and rasterised from frame to frame, so that an unchanged one costs a look-up.
class TextCache {
public:
    /// Text beyond this many bytes is not shown.
    static constexpr std::size_t MaxTextBytes = 16384;

    explicit TextCache(AssetReader readAsset) : _fonts(std::move(readAsset)) {}

    FontLibrary& Fonts() { return _fonts; }

    /// The text as the style lays it out in a rectangle `width` wide, which may be `NoWrap`. Valid until `EndFrame`.
    TextRun& Get(std::string_view text, const Style& style, float width);
    /// The size of that layout with the style's padding.
    Vec2 Measure(std::string_view text, const Style& style, float width);
    /// Valid until the run's next mesh is asked for.
    const TextMesh& MeshOf(TextRun& run, const TextMesh::Look& look);

    /// Forgets what is no longer shown, once there is too much of it.
    void EndFrame();

private:
    template <typename String>
    struct Key {
        String Text;
        const Face* Main = nullptr;
        int FontSize = 0;
        float WrapWidth = 0;

        template <typename Other>
        bool operator==(const Key<Other>& other) const {
            return Main == other.Main && FontSize == other.FontSize && WrapWidth == other.WrapWidth &&
                   Text == other.Text;
        }
    };

    struct KeyHash {
        using is_transparent = void;  // NOLINT(readability-identifier-naming)

        template <typename String>
        std::size_t operator()(const Key<String>& key) const {
            return std::hash<std::string_view>{}(key.Text) + static_cast<std::size_t>(key.FontSize) * 31 +
                   std::hash<float>{}(key.WrapWidth == NoWrap ? 0 : key.WrapWidth);
        }
    };

    TextRun& Find(const Key<std::string_view>& key, const Typeface& typeface);
    TextMesh BuildMesh(const TextLayout& layout, const TextMesh::Look& look);
    void Reweigh();

    FontLibrary _fonts;
    GlyphAtlas _atlas;
    std::unordered_map<Key<std::string>, TextRun, KeyHash, std::equal_to<>> _runs;
    std::uint64_t _frame = 0;
    /// Roughly the bytes that the runs hold, and what was left of them after the last sweep.
    std::size_t _weight = 0;
    std::size_t _keptWeight = 0;
};

}  // namespace Tessaril::Platform::Gui
