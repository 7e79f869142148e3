#pragma once

#include <string>

#include "base/color.h"
#include "base/fwd.h"
#include "base/geometry.h"

namespace Tessaril::Platform::Gui {

/// A text that the last repaint showed, at least in part. Rectangles are screen pixels from the top left.
struct DrawnText {
    std::string Text;
    Rect Bounds;  ///< The visible part of its lines.
    Rect Area;    ///< The rectangle it was drawn in.
    Color Tint;   ///< With the tint and any fading applied.
    bool Enabled = true;
    /// It needs more room than `Area` gives: it is too wide, or it has several lines and they are too high.
    bool Overflows = false;
    /// It overflows and its style clips, so part of it is lost. Never set for a text field, which scrolls instead.
    bool CutOff = false;
};

}  // namespace Tessaril::Platform::Gui
