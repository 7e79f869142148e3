#pragma once

#include <string_view>

#include "base/color.h"
#include "base/geometry.h"
#include "platform/gui/scopes.h"
#include "platform/gui/style.h"

namespace Tessaril::Platform::Gui {

/// Takes a press inside `rect`, and is true in the pass of the release if that is inside too.
bool Button(Rect rect, std::string_view text, const Style& style);
/// An invisible button.
bool Button(Rect rect);

/// A horizontal slider over 0..1; returns the new value. The thumb has its style's fixed size.
[[nodiscard]] float Slider(Rect rect, float value, const Style& track, const Style& thumb);

/// While it lives, `view` is a window on content `contentHeight` high whose top left corner is the origin. `scroll` is
/// kept in range, and follows the wheel and the slim bar that shows at the right edge when the content does not fit.
class ScrollView : Scope {
public:
    /// Lists leave about this much free at their right edge; the bar is drawn slimmer than it can be grabbed.
    static constexpr float BarGrabWidth = 16;

    [[nodiscard]] ScrollView(Rect view, float& scroll, float contentHeight);
    ~ScrollView();

private:
    float Range() const;
    Rect Track() const;
    Rect Thumb() const;
    bool FollowBar();
    void KeepInRange();

    Rect _view;
    float& _scroll;
    float _contentHeight;
    bool _barHeld = false;
};

struct ScrollBarColors {
    Color Track = {0, 0, 0, 0.35f};
    Color Thumb = {0.55f, 0.59f, 0.69f, 1};
    Color HeldThumb = Colors::White;
};

/// Sets the colours of every scroll bar for the rest of the run.
void SetScrollBarColors(const ScrollBarColors& colors);

}  // namespace Tessaril::Platform::Gui
