/*
 * Appends pieces to a caller's string, either through numbered braces in a pattern or straight one
 * after another.
 */
#include "base/text_fill.h"

namespace Tessaril::Base::Text {

void AppendFilled(std::string& out, std::string_view pattern, std::initializer_list<Piece> values) {
    for (auto brace = pattern.find('{'); brace != std::string_view::npos; brace = pattern.find('{')) {
        out.append(pattern.substr(0, brace));
        pattern.remove_prefix(brace);

        const bool placeholder = pattern.size() >= 3 && pattern[1] >= '0' && pattern[1] <= '9' && pattern[2] == '}';
        // An index of values.size() stands for "no value": with one value, "{1}" leaves its '{'
        // here and "1}" goes out with the text after it.
        const std::size_t index = placeholder ? static_cast<std::size_t>(pattern[1] - '0') : values.size();
        if (index < values.size()) {
            out.append(values.begin()[index].View());
            pattern.remove_prefix(3);
        } else {
            out += '{';
            pattern.remove_prefix(1);
        }
    }
    out.append(pattern);
}

void AppendAll(std::string& out, std::initializer_list<Piece> pieces) {
    std::size_t size = out.size();
    for (const Piece& piece : pieces) size += piece.View().size();
    // Measuring first lets the appends below run without growing the string again.
    out.reserve(size);
    for (const Piece& piece : pieces) out.append(piece.View());
}

}  // namespace Tessaril::Base::Text
