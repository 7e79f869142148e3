#pragma once

#include <string_view>

#include "base/geometry.h"
#include "platform/gui/style.h"

// Automatic layout: the layout pass notes what an area holds, and the pass after it hands out the rectangles. Whatever
// the layout pass did not see gets an empty rectangle, so the code may change its mind in between.
namespace Tessaril::Platform::Gui::Layout {

/// While it lives, items stack from the top of `rect`, as wide as it, with the larger of their margins between them.
class Area {
public:
    [[nodiscard]] explicit Area(Rect rect);
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;
    ~Area();
};

/// While it lives, items go side by side. Those without a fixed width share the row, equally if their texts allow;
/// beside a flexible space they are as wide as their texts. Rows do not nest.
class Row {
public:
    [[nodiscard]] Row();
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
    ~Row();
};

/// A positive size overrides the style's fixed size and the size of the text.
struct Size {
    float Width = 0;
    float Height = 0;
};

void Space(float size);
/// Takes what is left of the row's width or the area's height.
void FlexibleSpace();

/// The rectangle for a control that shows `text` in `style`; empty during the layout pass.
[[nodiscard]] Rect Reserve(std::string_view text, const Style& style, Size size = {});
/// A rectangle of this height with the style's margins.
[[nodiscard]] Rect Reserve(float height, const Style& style);

void Label(std::string_view text, const Style& style, Size size = {});
bool Button(std::string_view text, const Style& style, Size size = {});

}  // namespace Tessaril::Platform::Gui::Layout
