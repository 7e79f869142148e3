#pragma once

#include <cstddef>

#include "client/kit/touch_scroll.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"

namespace Tessaril::Client {

/// The stone behind one row of a list; gold when selected.
inline void DrawRowBackground(Rect row, bool selected = false, Color tint = Colors::White) {
    UiSkin::Draw9(row, UiSkin::StoneBar(selected), 8, tint);
}

struct RowLayout {
    float Width = 0;
    float Height = 0;
    float Pitch = 0;  ///< From one row's top to the next one's.
};

/// A list that scrolls by drag, wheel and bar. Calls `drawRow(index, row)` for the rows in sight only, with the origin
/// at the top left of the content; `drawRow` must not change the list.
template <class DrawRow>
void ScrollingRows(Rect view, float& scroll, std::size_t count, RowLayout layout, const DrawRow& drawRow) {
    if (view.Empty()) return;
    const TouchScroll::View list(view, scroll, count * layout.Pitch);
    for (auto i = FloorToInt<std::size_t>(scroll / layout.Pitch); i < count; ++i) {
        const float top = i * layout.Pitch;
        if (top >= scroll + view.Height) break;
        drawRow(i, Inside({}, 0, top, layout.Width, layout.Height));
    }
}

}  // namespace Tessaril::Client
