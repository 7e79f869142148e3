#include "platform/gui/text/text_editor.h"

#include "base/text.h"
#include "base/unicode.h"

namespace Tessaril::Platform::Gui {
namespace {

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();) characters += Unicode::Next(text, offset);
    return characters;
}

bool IsInWord(char32_t character) {
    return Unicode::IsLetter(character) || Unicode::IsDigit(character);
}

std::size_t SkipBack(const std::u32string& characters, std::size_t position, bool inWord) {
    while (position > 0 && IsInWord(characters[position - 1]) == inWord) --position;
    return position;
}

std::size_t SkipAhead(const std::u32string& characters, std::size_t position, bool inWord) {
    while (position < characters.size() && IsInWord(characters[position]) == inWord) ++position;
    return position;
}

}  // namespace

std::size_t ByteOffset(std::string_view text, std::size_t position) {
    std::size_t offset = 0;
    for (; position > 0 && offset < text.size(); --position) Unicode::Next(text, offset);
    return offset;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) Unicode::Next(text, offset);
    return count;
}

std::string_view TextEditor::Selected(std::string_view text) const {
    const std::size_t begin = ByteOffset(text, SelectionBegin());
    return text.substr(begin, ByteOffset(text, SelectionEnd()) - begin);
}

void TextEditor::Fit(std::string_view text) {
    const std::size_t count = CharacterCount(text);
    Select(std::min(_anchor, count), std::min(_caret, count));
}

void TextEditor::MoveTo(std::size_t position, bool select) {
    Select(select ? _anchor : position, position);
}

void TextEditor::Select(std::size_t anchor, std::size_t caret) {
    _anchor = anchor;
    _caret = caret;
}

void TextEditor::SelectWordAt(std::string_view text, std::size_t position) {
    const std::u32string characters = Decode(text);
    position = std::min(position, characters.size());
    Select(SkipBack(characters, position, true), SkipAhead(characters, position, true));
}

std::size_t TextEditor::Before(std::string_view text, bool byWord) const {
    if (!byWord) return _caret > 0 ? _caret - 1 : 0;
    const std::u32string characters = Decode(text);
    return SkipBack(characters, SkipBack(characters, _caret, false), true);
}

std::size_t TextEditor::After(std::string_view text, bool byWord) const {
    const std::u32string characters = Decode(text);
    if (!byWord) return std::min(_caret + 1, characters.size());
    return SkipAhead(characters, SkipAhead(characters, _caret, false), true);
}

bool TextEditor::Replace(std::string& text, std::string_view typed, int maxLength) {
    const std::size_t begin = SelectionBegin();
    const std::string_view removed = Selected(text);
    const int kept = Text::Length(text) - Text::Length(removed);
    const std::string_view added = Text::Left(typed, std::max(maxLength, kept) - kept);

    text.replace(ByteOffset(text, begin), removed.size(), added);
    MoveTo(begin + CharacterCount(added), false);
    return !removed.empty() || !added.empty();
}

}  // namespace Tessaril::Platform::Gui
