/*
 * Paints letter rows as a texture, taking the first palette entry for each letter and reading rows
 * backwards because y counts from the bottom.
 */
#include "client/kit/paint.h"

#include <algorithm>

namespace Tessaril::Client {

Texture PaintIcon(const IconRows& rows, std::span<const IconLetter> palette) {
    return Paint(IconSize, IconSize, Filter::Point, [&](std::size_t x, std::size_t y) {
        const std::string_view row = rows[IconSize - 1 - y];
        const auto entry = x < row.size() ? std::ranges::find(palette, row[x], &IconLetter::Letter) : palette.end();
        return entry == palette.end() ? Color32{} : entry->Pixel;
    });
}

}  // namespace Tessaril::Client
