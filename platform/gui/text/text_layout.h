#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "base/fwd.h"
#include "base/geometry.h"
#include "platform/gui/text/fonts.h"

namespace Tessaril::Platform::Gui {

inline constexpr float NoWrap = std::numeric_limits<float>::infinity();

/// A text broken into lines, in interface units. Positions in it count characters (code points), not bytes.
class TextLayout {
public:
    struct Character {
        char32_t Code = 0;
        Glyph Shape = {};
        float X = 0;  ///< From the start of its line.
        float Advance = 0;
    };

    /// `First` to `End` includes the line break, or the spaces at which the line wrapped; `Width` does not.
    struct Line {
        std::size_t First = 0;
        std::size_t End = 0;
        float Width = 0;
    };

    /// Lines break between words, and inside a word only when it is wider than `wrapWidth` by itself.
    TextLayout(std::string_view text, const Typeface& typeface, float fontSize, float wrapWidth);

    std::span<const Character> Characters() const { return _characters; }
    /// At least one.
    std::span<const Line> Lines() const { return _lines; }
    float FontSize() const { return _fontSize; }
    float LineHeight() const { return _lineHeight; }
    /// From the top of a line to its baseline.
    float Ascent() const { return _ascent; }
    float Width() const { return _width; }
    float Height() const { return _lineHeight * static_cast<float>(_lines.size()); }

    /// Where a line starts when lines are aligned left (0), centred (0.5) or right (1).
    float Indent(const Line& line, float align) const { return (_width - line.Width) * align; }
    /// The line that a caret before this character is on.
    std::size_t LineOf(std::size_t position) const;
    /// The last place on the line that a caret can have.
    std::size_t LineEnd(std::size_t line) const;
    /// The top of a caret before this character.
    Vec2 CaretAt(std::size_t position, float align) const;
    /// The caret position nearest to a point.
    std::size_t PositionAt(Vec2 point, float align) const;

private:
    void Shape(std::string_view text, const Typeface& typeface);
    Line BreakLine(std::size_t first, float wrapWidth);
    float WidthWithoutSpaces(std::size_t first, std::size_t end) const;

    std::vector<Character> _characters;
    std::vector<Line> _lines;
    float _fontSize;
    float _lineHeight;
    float _ascent;
    float _width = 0;
};

}  // namespace Tessaril::Platform::Gui
