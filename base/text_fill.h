#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/fwd.h"

/// Putting texts together from texts and whole numbers.
namespace Tessaril::Base::Text {

/// A text or a whole number, for the length of one call.
class Piece {
public:
    template <std::convertible_to<std::string_view> T>
    Piece(const T& text) : _text(text) {}

    template <std::integral T>
    Piece(T number) {
        _text = {_digits.data(), std::to_chars(_digits.begin(), _digits.end(), +number).ptr};
    }

    Piece(char) = delete;  // It would show as its code: pass a text.
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;

    std::string_view View() const { return _text; }

private:
    std::array<char, 20> _digits;
    std::string_view _text;
};

/// Appends `pattern` with "{0}", "{1}"… replaced, in one pass: what is filled in is never searched again. Other
/// braces, and placeholders without a value, stay as they are.
void AppendFilled(std::string& out, std::string_view pattern, std::initializer_list<Piece> values);

void AppendAll(std::string& out, std::initializer_list<Piece> pieces);

template <class... Values>
std::string Fill(std::string_view pattern, const Values&... values) {
    std::string text;
    AppendFilled(text, pattern, {values...});
    return text;
}

template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
    std::string text;
    AppendAll(text, {pieces...});
    return text;
}

/// Builds a text again and again in the same memory, for what is drawn every frame. A result is valid until the
/// next call, and must not be passed back into it.
class Buffer {
public:
    template <class... Values>
    std::string_view Fill(std::string_view pattern, const Values&... values) {
        _text.clear();
        AppendFilled(_text, pattern, {values...});
        return _text;
    }

    template <class... Pieces>
    std::string_view Concat(const Pieces&... pieces) {
        _text.clear();
        AppendAll(_text, {pieces...});
        return _text;
    }

private:
    std::string _text;
};

}  // namespace Tessaril::Base::Text
