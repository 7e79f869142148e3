/*
 * Changes the current context's view state for as long as a scope object lives, and answers
 * questions about that state. The base constructor saves the whole state before a derived one
 * edits it, and the base destructor writes it back, so scopes must end in the reverse of the order
 * they began.
 */
#include "platform/gui/scopes.h"

#include <cmath>

#include "platform/gui/context.h"

namespace Tessaril::Platform::Gui {
namespace {

ViewState& View() {
    return Context::Current().View;
}

}  // namespace

Scope::Scope() : _view(View()), _outer(_view) {}

Scope::~Scope() {
    Restore();
}

TintScope::TintScope(Color tint) {
    View().Tint = View().Tint * tint;
}

EnabledScope::EnabledScope(bool enabled) {
    View().Enabled = View().Enabled && enabled;
}

ForceEnabledScope::ForceEnabledScope(bool enabled) {
    View().Enabled = enabled;
}

ScaleScope::ScaleScope(float scale) {
    const float combined = View().Transform.Scale * scale;
    if (std::isnormal(combined) && combined > 0) {
        View().Transform.Scale = combined;
    } else {
        // A product that is zero, negative, subnormal, infinite or NaN keeps the old transform and
        // empties the clip instead.
        View().Clip = {};
    }
}

RotateScope::RotateScope(float degrees, Vec2 pivot) {
    ViewTransform& transform = View().Transform;
    const Vec2 fixed = transform.Apply(pivot);
    const float angle = std::atan2(transform.Sin, transform.Cos) + degrees * RadiansPerDegree;
    transform = {transform.Scale, std::cos(angle), std::sin(angle), fixed};
    // The origin now sits on the pivot's old screen position; stepping back by the pivot, in the
    // turned axes, keeps that point fixed.
    View().MoveOrigin(-pivot);
}

ScreenScope::ScreenScope() {
    View().Transform = {};
    View().Clip = Context::Current().Screen;
}

ClipScope::ClipScope(Rect rect) {
    View().ClipTo(rect);
}

Group::Group(Rect rect) {
    View().ClipTo(rect);
    View().MoveOrigin(rect.Origin());
}

bool IsEnabled() {
    return View().Enabled;
}

bool IsVisible(Rect rect) {
    return !VisibleOnScreen(rect).Empty();
}

Vec2 ToScreen(Vec2 point) {
    return View().Transform.Apply(point);
}

Rect ToScreen(Rect rect) {
    return View().Transform.Bounds(rect).ToRect();
}

Rect VisibleOnScreen(Rect rect) {
    return View().Clip.Intersection(View().Transform.Bounds(rect)).ToRect();
}

}  // namespace Tessaril::Platform::Gui
