#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace Tessaril::Platform::Gui {

/// The byte at which a character position of `text` begins; its size for a position past the end.
std::size_t ByteOffset(std::string_view text, std::size_t position);
std::size_t CharacterCount(std::string_view text);

/// A caret and a selection, counted in characters, in a text that its owner keeps. The caret starts at the end.
class TextEditor {
public:
    static constexpr std::size_t End = std::numeric_limits<std::size_t>::max();

    std::size_t Caret() const { return _caret; }
    std::size_t SelectionBegin() const { return std::min(_caret, _anchor); }
    std::size_t SelectionEnd() const { return std::max(_caret, _anchor); }
    bool HasSelection() const { return _caret != _anchor; }
    std::string_view Selected(std::string_view text) const;

    /// Brings caret and selection back inside a text that its owner may have changed.
    void Fit(std::string_view text);
    /// With `select`, the selection grows or shrinks to the new place.
    void MoveTo(std::size_t position, bool select);
    void Select(std::size_t anchor, std::size_t caret);
    void SelectWordAt(std::string_view text, std::size_t position);

    /// The place one character, or one word, before and after the caret.
    std::size_t Before(std::string_view text, bool byWord) const;
    std::size_t After(std::string_view text, bool byWord) const;

    /// Puts as much of `typed` in place of the selection as keeps the text within `maxLength` UTF-16 units. Returns
    /// whether anything was removed or added.
    bool Replace(std::string& text, std::string_view typed, int maxLength);

private:
    std::size_t _caret = End;
    std::size_t _anchor = End;
};

}  // namespace Tessaril::Platform::Gui
