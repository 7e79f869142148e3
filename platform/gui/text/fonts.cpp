/*
 * Opens font assets through FreeType, measures their glyphs and renders them to coverage bitmaps.
 * The library loads faces by name and pairs a main face with a fallback, and the pair picks one of
 * them for each character. The faces then answer in fractions of the em for layout and in pixels
 * for rendering. Rendering changes the face's size and glyph slot, so calls on one face must not
 * overlap.
 */
#include "platform/gui/text/fonts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include "base/log.h"

namespace Tessaril::Platform::Gui {
namespace {

// FreeType takes these lengths in 1/64 pixel: 13.5 becomes 864.
FT_Pos ToSixtyFourths(float pixels) {
    return std::lround(pixels * 64);
}

}  // namespace

std::unique_ptr<Face> Face::Open(FT_Library library, Bytes bytes) {
    std::unique_ptr<Face> face(new Face(std::move(bytes)));
    if (FT_New_Memory_Face(library, face->_bytes.data(), static_cast<FT_Long>(face->_bytes.size()), 0, &face->_face) !=
        0) {
        return nullptr;
    }
    // Other faces have no meaningful em in font units, which `ToEm` divides by.
    return FT_IS_SCALABLE(face->_face) ? std::move(face) : nullptr;
}

Face::~Face() {
    if (_face != nullptr) FT_Done_Face(_face);
}

float Face::ToEm(long fontUnits) const {
    return static_cast<float>(fontUnits) / static_cast<float>(_face->units_per_EM);
}

unsigned Face::GlyphIndex(char32_t character) const {
    return FT_Get_Char_Index(_face, character);
}

float Face::Advance(unsigned glyph) const {
    FT_Fixed advance = 0;
    return FT_Get_Advance(_face, glyph, FT_LOAD_NO_SCALE, &advance) == 0 ? ToEm(advance) : 0;
}

float Face::Kerning(unsigned left, unsigned right) const {
    FT_Vector kerning{};
    return FT_Get_Kerning(_face, left, right, FT_KERNING_UNSCALED, &kerning) == 0 ? ToEm(kerning.x) : 0;
}

// With height 1200, ascender 900 and descender -200 the gap is 100, and the result is 950 units:
// the ascender plus 50.
float Face::Ascent() const {
    // Half of the gap between lines goes above, which keeps a line centred in its height.
    return ToEm(_face->height + _face->ascender + _face->descender) / 2;
}

float Face::LineHeight() const {
    return ToEm(_face->height);
}

GlyphBitmap Face::Rasterize(unsigned glyph, float pixelSize, float shift) const {
    // Light hinting sharpens only the horizontal edges, so glyphs keep the widths they were laid out with.
    if (FT_Set_Char_Size(_face, 0, ToSixtyFourths(pixelSize), 0, 0) != 0 ||
        FT_Load_Glyph(_face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    FT_GlyphSlot slot = _face->glyph;
    // Shifted after hinting but before rendering, so that half a pixel alters the coverage and not
    // the shape.
    FT_Outline_Translate(&slot->outline, ToSixtyFourths(shift), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0) return {};

    // `bitmap_top` counts up from the baseline, so a glyph reaching 10 pixels above it gets a
    // `Top` of -10.
    GlyphBitmap bitmap{slot->bitmap_left,
                       -slot->bitmap_top,
                       static_cast<int>(slot->bitmap.width),
                       static_cast<int>(slot->bitmap.rows),
                       {}};
    for (std::ptrdiff_t y = 0; y < bitmap.Height; ++y) {
        const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), row, row + bitmap.Width);
    }
    return bitmap;
}

Glyph Typeface::Find(char32_t character) const {
    if (Main == nullptr) return {};
    const unsigned index = Main->GlyphIndex(character);
    if (index == 0 && Fallback != nullptr) {
        if (const unsigned spare = Fallback->GlyphIndex(character); spare != 0) return {Fallback, spare};
    }
    // Index 0 draws the main face's missing-glyph shape when neither face has the character.
    return {Main, index};
}

FontLibrary::FontLibrary(AssetReader readAsset) : _readAsset(std::move(readAsset)) {
    if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("Não foi possível iniciar o FreeType.");
}

FontLibrary::~FontLibrary() {
    // FreeType closes any faces still open along with the library, so these must go first or they
    // would be closed twice.
    _faces.clear();
    FT_Done_FreeType(_library);
}

Typeface FontLibrary::Get(std::string_view name, bool bold) {
    std::optional<Typeface>& standard = bold ? _bold : _regular;
    if (!standard) standard = LoadInterfaceFont(bold);
    const Face* named = name.empty() ? nullptr : Load(name);
    return named != nullptr ? Typeface{named, standard->Fallback} : *standard;
}

const Face* FontLibrary::Load(std::string_view name) {
    if (const auto known = _faces.find(name); known != _faces.end()) return known->second.get();

    // The entry is made before reading, so a missing or damaged font stays null and is neither
    // read nor logged again.
    std::unique_ptr<Face>& face = _faces[std::string(name)];
    if (std::optional<Bytes> bytes = _readAsset(std::string(name) + ".ttf")) {
        face = Face::Open(_library, std::move(*bytes));
        if (!face) Log::Error("[Tessaril] Fonte danificada: {}", name);
    }
    return face.get();
}

Typeface FontLibrary::LoadInterfaceFont(bool bold) {
    const Face* main = Load(bold ? "Fonts/Interface-Bold" : "Fonts/Interface");
    const Face* fallback = Load(bold ? "Fonts/Fallback-Bold" : "Fonts/Fallback");
    if (main != nullptr) return {main, fallback};
    Log::Error("[Tessaril] A fonte da interface não foi encontrada em assets/Fonts.");
    // The fallback becomes the main face; if it is missing too, `Find` returns an empty glyph.
    return {fallback, nullptr};
}

}  // namespace Tessaril::Platform::Gui
