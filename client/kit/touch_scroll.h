#pragma once

#include "base/geometry.h"
#include "platform/gui/controls.h"

/// Lets a finger drag the content of a scroll view, while short touches still reach the buttons inside it.
namespace Tessaril::Client::TouchScroll {

/// How far the pointer moves, in interface units, before a touch is a drag.
inline constexpr float DragThreshold = 10;

/// The new scroll position. Call it in every pass, before the view is drawn.
[[nodiscard]] float Drag(Rect view, float scroll, float contentHeight);

/// A scroll view whose content can be dragged: `Drag` and `Gui::ScrollView` in one.
class View : Gui::ScrollView {
public:
    [[nodiscard]] View(Rect view, float& scroll, float contentHeight);
};

}  // namespace Tessaril::Client::TouchScroll
