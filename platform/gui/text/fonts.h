#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/fwd.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Tessaril::Platform::Gui {

/// How much of each pixel a glyph covers, top row first. `Left` and `Top` lead from the pen to its top left corner.
struct GlyphBitmap {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;
};

/// One font file. Its metrics are unhinted fractions of the em, so a text measures the same at every scale.
class Face {
public:
    /// Null when the bytes are not a scalable font.
    static std::unique_ptr<Face> Open(FT_LibraryRec_* library, Bytes bytes);
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face();

    /// 0 when the face lacks the character.
    unsigned GlyphIndex(char32_t character) const;
    float Advance(unsigned glyph) const;
    float Kerning(unsigned left, unsigned right) const;
    float Ascent() const;
    float LineHeight() const;

    /// With the em `pixelSize` pixels high and the pen `shift` pixels right of a whole one.
    GlyphBitmap Rasterize(unsigned glyph, float pixelSize, float shift) const;

private:
    explicit Face(Bytes bytes) : _bytes(std::move(bytes)) {}
    float ToEm(long fontUnits) const;

    Bytes _bytes;  // FreeType reads them for as long as the face is open.
    FT_FaceRec_* _face = nullptr;
};

struct Glyph {
    const Face* Source = nullptr;  ///< Null for a character that shows nothing.
    unsigned Index = 0;
};

/// A face and the one that stands in for the characters it lacks. Both are null when no font could be loaded.
struct Typeface {
    const Face* Main = nullptr;
    const Face* Fallback = nullptr;

    Glyph Find(char32_t character) const;
};

/// The bytes of the asset at a path, if there is one.
using AssetReader = std::function<std::optional<Bytes>(const std::string& path)>;

/// Opens each font asset once.
class FontLibrary {
public:
    explicit FontLibrary(AssetReader readAsset);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    bool Has(std::string_view name) { return Load(name) != nullptr; }
    /// The interface font for an empty or unknown name. A named font has only its own weight.
    Typeface Get(std::string_view name, bool bold);

private:
    const Face* Load(std::string_view name);
    Typeface LoadInterfaceFont(bool bold);

    AssetReader _readAsset;
    FT_LibraryRec_* _library = nullptr;
    std::map<std::string, std::unique_ptr<Face>, std::less<>> _faces;
    std::optional<Typeface> _regular;
    std::optional<Typeface> _bold;
};

}  // namespace Tessaril::Platform::Gui
