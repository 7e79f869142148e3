#pragma once

#include "base/color.h"
#include "base/geometry.h"
#include "platform/gui/view_state.h"

namespace Tessaril::Platform::Gui {

/// Puts tint, enabled flag, transform and clip back as they were when it goes out of scope.
class Scope {
public:
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

protected:
    Scope();
    ~Scope();

    void Restore() { _view = _outer; }

private:
    ViewState& _view;
    ViewState _outer;
};

/// Multiplies the colour of everything drawn, text included. Nested tints multiply.
class TintScope : Scope {
public:
    [[nodiscard]] explicit TintScope(Color tint);
};

/// Disables the toolkit unless `enabled`; it never enables what an outer scope disabled. While disabled, code sees no
/// input, and labels, controls and sliced textures are drawn faded (plain textures and fills are not).
class EnabledScope : Scope {
public:
    [[nodiscard]] explicit EnabledScope(bool enabled);
};

/// Sets the enabled flag whatever outer scopes say.
class ForceEnabledScope : Scope {
public:
    [[nodiscard]] explicit ForceEnabledScope(bool enabled = true);
};

/// Makes one unit `scale` times as large, about the origin.
class ScaleScope : Scope {
public:
    [[nodiscard]] explicit ScaleScope(float scale);
};

/// Turns drawing and pointer clockwise about `pivot`.
class RotateScope : Scope {
public:
    [[nodiscard]] RotateScope(float degrees, Vec2 pivot);
};

/// Goes back to unclipped screen pixels, from the top left.
class ScreenScope : Scope {
public:
    [[nodiscard]] ScreenScope();
};

/// Clips drawing and pointer to `rect` (under a rotation, to the upright box around it).
class ClipScope : Scope {
public:
    [[nodiscard]] explicit ClipScope(Rect rect);
};

/// Clips to `rect` and moves the origin to its top left corner.
class Group : Scope {
public:
    [[nodiscard]] explicit Group(Rect rect);
};

bool IsEnabled();
/// Whether any of `rect` lies inside the current clip; long lists skip their other rows with it.
bool IsVisible(Rect rect);

/// From the current units to screen pixels, counted from the top left.
Vec2 ToScreen(Vec2 point);
Rect ToScreen(Rect rect);
/// The part of `ToScreen(rect)` inside the current clip; empty when there is none.
Rect VisibleOnScreen(Rect rect);

}  // namespace Tessaril::Platform::Gui
