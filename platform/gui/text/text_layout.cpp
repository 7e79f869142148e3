#include "platform/gui/text/text_layout.h"

#include <algorithm>

#include "base/unicode.h"

namespace Tessaril::Platform::Gui {
namespace {

bool IsSpace(char32_t code) {
    return code == ' ' || code == '\t';
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const Typeface& typeface, float fontSize, float wrapWidth)
    : _fontSize(fontSize),
      _lineHeight(fontSize * (typeface.Main != nullptr ? typeface.Main->LineHeight() : 1)),
      _ascent(fontSize * (typeface.Main != nullptr ? typeface.Main->Ascent() : 1)) {
    Shape(text, typeface);

    std::size_t next = 0;
    while (next < _characters.size()) next = _lines.emplace_back(BreakLine(next, wrapWidth)).End;
    if (_characters.empty() || _characters.back().Code == '\n') _lines.push_back({next, next, 0});
    _width = std::ranges::max(_lines, {}, &Line::Width).Width;
}

void TextLayout::Shape(std::string_view text, const Typeface& typeface) {
    _characters.reserve(text.size());  // There are no more characters than bytes.
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t code = Unicode::Next(text, offset);
        const char32_t shown = IsSpace(code) ? U' ' : code;
        const Glyph glyph = Unicode::IsControl(shown) ? Glyph{} : typeface.Find(shown);
        if (glyph.Source == nullptr) {
            _characters.push_back({.Code = code});
            continue;
        }
        if (!_characters.empty() && _characters.back().Shape.Source == glyph.Source) {
            Character& previous = _characters.back();
            previous.Advance += glyph.Source->Kerning(previous.Shape.Index, glyph.Index) * _fontSize;
        }
        _characters.push_back({code, glyph, 0, glyph.Source->Advance(glyph.Index) * _fontSize});
    }
}

TextLayout::Line TextLayout::BreakLine(std::size_t first, float wrapWidth) {
    std::size_t wordStart = first;
    std::size_t end = first;
    float x = 0;
    while (end < _characters.size()) {
        Character& character = _characters[end];
        character.X = x;
        x += character.Advance;
        if (IsSpace(character.Code)) {
            wordStart = end + 1;
        } else if (x > wrapWidth && end > first && character.Advance > 0) {
            if (wordStart > first) end = wordStart;
            return {first, end, WidthWithoutSpaces(first, end)};
        }
        ++end;
        if (character.Code == '\n') break;
    }
    // Spaces that end a paragraph count as far as they fit, so that a caret moves as they are typed.
    const std::size_t beforeBreak = _characters[end - 1].Code == '\n' ? end - 1 : end;
    return {first, end, std::max(std::min(x, wrapWidth), WidthWithoutSpaces(first, beforeBreak))};
}

float TextLayout::WidthWithoutSpaces(std::size_t first, std::size_t end) const {
    while (end > first && IsSpace(_characters[end - 1].Code)) --end;
    return end > first ? _characters[end - 1].X + _characters[end - 1].Advance : 0;
}

std::size_t TextLayout::LineOf(std::size_t position) const {
    return static_cast<std::size_t>(std::ranges::upper_bound(_lines, position, {}, &Line::First) - _lines.begin()) - 1;
}

std::size_t TextLayout::LineEnd(std::size_t line) const {
    return line + 1 < _lines.size() ? _lines[line].End - 1 : _lines[line].End;
}

Vec2 TextLayout::CaretAt(std::size_t position, float align) const {
    const std::size_t index = LineOf(position);
    const Line& line = _lines[index];
    const float x = position < line.End ? std::min(_characters[position].X, line.Width) : line.Width;
    return {Indent(line, align) + x, static_cast<float>(index) * _lineHeight};
}

std::size_t TextLayout::PositionAt(Vec2 point, float align) const {
    std::size_t index = 0;
    while (index + 1 < _lines.size() && point.Y >= static_cast<float>(index + 1) * _lineHeight) ++index;

    const float x = point.X - Indent(_lines[index], align);
    std::size_t position = _lines[index].First;
    while (position < LineEnd(index) && x >= _characters[position].X + _characters[position].Advance / 2) ++position;
    return position;
}

}  // namespace Tessaril::Platform::Gui
