/*
 * Runs buttons, sliders and scrolling views, painting them and answering their input in the same
 * call. Buttons and sliders hand their rectangle to the context's tracking in every pass, and
 * paint when that pass has a canvas. A ScrollView brackets its content: the constructor follows
 * the bar and shifts the origin, and the destructor takes the wheel and draws the bar on top.
 * Slider and ScrollView share the drag arithmetic, whose grab offset stays in the context between
 * passes.
 */
#include "platform/gui/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/app/run_state.h"
#include "platform/gui/context.h"
#include "platform/gui/draw.h"
#include "platform/gui/event.h"
#include "platform/gui/painter.h"

namespace Tessaril::Platform::Gui {
namespace {

constexpr float BarWidth = 6;
constexpr float MinThumbHeight = 28;
constexpr float WheelStep = 60;

ScrollBarColors& BarColors() {
    return RunState<ScrollBarColors>();
}

const StyleState& StateOf(const Style& style, bool hovered, bool pressed) {
    if (pressed) return style.Pressed;
    // While some control holds a press, nothing shows its hover look, so a drag does not light up
    // what it crosses.
    return hovered && !HasHotControl() ? style.Hover : style.Normal;
}

/// Follows a thumb `length` long at `start` on a track with `travel` to spare; returns how far along it is, 0 to 1.
/// A press beside the thumb centres it on the pointer, and a press on it does not make it jump.
float DragThumb(const Grip& grip, float pointer, float start, float length, float travel) {
    float& grabOffset = Context::Current().GrabOffset;
    // For a thumb 30 long at 20 with a travel of 100, a press at 30 stores 10 and gives 0.2, where
    // the thumb already is; a press at 80 stores 15 and gives 0.65. Later drags reuse the stored
    // offset.
    if (grip.Pressed) grabOffset = pointer >= start && pointer < start + length ? pointer - start : length / 2;
    return Clamp01((pointer - grabOffset) / travel);
}

Rect Slim(Rect bar) {
    return Rect::Around(bar.Center(), BarWidth, bar.Height);
}

}  // namespace

bool Button(Rect rect, std::string_view text, const Style& style) {
    Context& context = Context::Current();
    const Grip grip = context.Track(rect);
    if (context.Canvas != nullptr) {
        const bool hovered = context.IsPointerOver(rect);
        // Held but with the pointer moved off, the button loses its pressed look, just as a
        // release there does not count.
        const StyleState& state = StateOf(style, hovered, hovered && grip.Held);
        Painter painter(context);
        painter.Background(rect, style, state);
        painter.Text(rect, text, style, TextColorOf(style, state));
    }
    return grip.Released && context.IsPointerOver(rect);
}

bool Button(Rect rect) {
    return Context::Current().Track(rect).Released && IsHovered(rect);
}

float Slider(Rect rect, float value, const Style& track, const Style& thumb) {
    Context& context = Context::Current();
    const float travel = rect.Width - thumb.FixedWidth;
    const Grip grip = context.Track(rect);
    // A thumb as wide as the track has no travel, which DragThumb would divide by, so the value
    // then stays as it is.
    if ((grip.Pressed || grip.Dragged) && travel > 0) {
        value = DragThumb(grip, Pointer().X - rect.X, Clamp01(value) * travel, thumb.FixedWidth, travel);
    }
    if (context.Canvas != nullptr) {
        const float height = thumb.FixedHeight > 0 ? thumb.FixedHeight : rect.Height;
        // Clamped for drawing alone: without a drag, a value outside 0..1 is returned unchanged.
        const Rect knob{rect.X + Clamp01(value) * travel, rect.Y + (rect.Height - height) / 2, thumb.FixedWidth,
                        height};
        Painter painter(context);
        painter.Background(rect, track, StateOf(track, IsHovered(rect), grip.Held));
        painter.Background(knob, thumb, StateOf(thumb, IsHovered(knob), grip.Held));
    }
    return value;
}

ScrollView::ScrollView(Rect view, float& scroll, float contentHeight)
    : _view(view), _scroll(scroll), _contentHeight(contentHeight) {
    // The scroll is clamped first because the thumb's place depends on it. The bar comes next,
    // while the units are still those of `view`, and before the origin moves, so that the content
    // already shows the new scroll in this pass.
    KeepInRange();
    _barHeld = Range() > 0 && FollowBar();

    ViewState& state = Context::Current().View;
    state.ClipTo(view);
    state.MoveOrigin({view.X, view.Y - _scroll});
}

ScrollView::~ScrollView() {
    // `_view` and the bar are in the surrounding units, so the view's own origin and clip have to
    // go before the hover test and the drawing.
    Restore();
    if (Range() <= 0) return;

    // Last, so that a view inside this one gets the wheel first.
    if (CurrentEvent() == EventType::Wheel && IsHovered(_view)) {
        // The content has already run at the old scroll; the new one counts from the next time a
        // view is built on it.
        _scroll -= Context::Current().Input->Scroll.Y * WheelStep;
        KeepInRange();
        UseEvent();
    }
    Fill(Slim(Track()), BarColors().Track);
    Fill(Slim(Thumb()), _barHeld ? BarColors().HeldThumb : BarColors().Thumb);
}

float ScrollView::Range() const {
    const float range = _contentHeight - _view.Height;
    // 0 for content that fits and for sizes that are not finite. The callers of Thumb check for 0
    // first, since it divides by this.
    return IsSound(_view) && std::isfinite(range) ? std::max(0.0f, range) : 0;
}

Rect ScrollView::Track() const {
    return {_view.Right() - BarGrabWidth, _view.Y, BarGrabWidth, _view.Height};
}

Rect ScrollView::Thumb() const {
    Rect thumb = Track();
    // A view 200 high on content 800 high gets a thumb of 50. Very long content stops at the
    // minimum, and a view lower than that is filled by its thumb.
    thumb.Height = std::min(_view.Height, std::max(MinThumbHeight, _view.Height * _view.Height / _contentHeight));
    thumb.Y += (_view.Height - thumb.Height) * _scroll / Range();
    return thumb;
}

bool ScrollView::FollowBar() {
    Context& context = Context::Current();
    const Grip grip = context.Track(Track());
    // Drag scrolling around this view would take the drags for a finger on the content, and scroll the other way.
    if (grip.Pressed) context.KeepDrags();

    const Rect thumb = Thumb();
    if (const float travel = _view.Height - thumb.Height; (grip.Pressed || grip.Dragged) && travel > 0) {
        _scroll = Range() * DragThumb(grip, Pointer().Y - _view.Y, thumb.Y - _view.Y, thumb.Height, travel);
    }
    return grip.Held;
}

void ScrollView::KeepInRange() {
    // With nothing to scroll the range is 0, which also resets the caller's scroll to the top.
    _scroll = Clamp(_scroll, 0, Range());
}

void SetScrollBarColors(const ScrollBarColors& colors) {
    BarColors() = colors;
}

}  // namespace Tessaril::Platform::Gui
