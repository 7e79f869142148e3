#include "base/color.h"

#include "base/encoding.h"

namespace Tessaril::Base {

std::optional<Color> Color::ParseHtml(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::optional<Bytes> channels = FromHex(text.substr(1));
    if (!channels) return std::nullopt;
    Bytes& rgba = *channels;
    rgba.resize(4, 255);
    return Color(Color32{rgba[0], rgba[1], rgba[2], rgba[3]});
}

}  // namespace Tessaril::Base
