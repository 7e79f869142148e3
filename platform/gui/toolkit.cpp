/*
 * Turns a frame's input into repeated runs of one drawing function. An event that matters gets a
 * Layout pass and then a pass of its own type, and the frame closes with Layout and Repaint, the
 * only pass that receives the canvas. Pointer position, hot control, focus and tab order live in
 * the shared Context, while the toolkit remembers just the held mouse button and the finger acting
 * as pointer. Interpretation comes before the passes because it moves the pointer that they see.
 */
#include "platform/gui/toolkit.h"

#include <algorithm>
#include <utility>

#include "platform/app/guarded.h"
#include "platform/gui/context.h"
#include "platform/gui/text_fields.h"

namespace Tessaril::Platform::Gui {

using Kind = InputEvent::Kind;

Toolkit::Toolkit(AssetReader readAsset) : _context(std::make_unique<Context>(std::move(readAsset))) {}

Toolkit::~Toolkit() = default;

void Toolkit::RunFrame(const Frame& frame, DrawList& canvas, const DrawFunction& draw) {
    Context& context = *_context;
    context.Screen = {0, 0, frame.ScreenSize.X, frame.ScreenSize.Y};
    context.Time = frame.Time;
    for (const InputEvent& input : frame.Events) Deliver(input, draw);

    // Starts the record afresh, so a span taken from `DrawnTexts` earlier is no longer valid.
    if (context.DrawnTexts) context.DrawnTexts->clear();
    RunPass(EventType::Layout, nullptr, nullptr, draw);
    RunPass(EventType::Repaint, nullptr, &canvas, draw);
    canvas.SetClip(std::nullopt);

    // The exchange also rearms the flag: focus lasts only while it is marked as seen again in each
    // frame.
    if (context.Focus && !std::exchange(context.Focus->SeenThisFrame, false)) context.Focus.reset();
    context.Texts.EndFrame();
}

void Toolkit::RecordTexts(bool record) {
    _context->DrawnTexts.reset();
    if (record) _context->DrawnTexts.emplace();
}

std::span<const DrawnText> Toolkit::DrawnTexts() const {
    if (!_context->DrawnTexts) return {};
    return *_context->DrawnTexts;
}

void Toolkit::Deliver(const InputEvent& input, const DrawFunction& draw) {
    // Noted before `Interpret`, which may let go of the finger.
    const bool hadFinger = _finger.has_value();
    const EventType type = Interpret(input);
    if (type == EventType::None) return;

    // A new press starts afresh, and one that the system took away ends without firing its control.
    if (type == EventType::PointerDown || input.Type == Kind::TouchCancel || input.Type == Kind::FocusLost) {
        _context->ReleaseHotControl();
    }
    RunPass(EventType::Layout, nullptr, nullptr, draw);
    RunPass(type, &input, nullptr, draw);

    // The hot control may be gone or disabled by now, and so have missed its release.
    if (type == EventType::PointerUp) _context->ReleaseHotControl();
    // A lifted finger leaves no hover behind, but the passes above still needed the place where it
    // lifted.
    if (hadFinger && !_finger) _context->ScreenPointer = Nowhere;
    if (!_context->TabOrder.empty()) MoveFocus(input.Modifiers.Shift);
}

EventType Toolkit::Interpret(const InputEvent& input) {
    Vec2& pointer = _context->ScreenPointer;
    switch (input.Type) {
        case Kind::MouseDown:
            pointer = input.Position;
            _mouseHeld = true;
            return EventType::PointerDown;
        // Without a held button the move only updates the pointer; the frame's repaint shows any
        // hover.
        case Kind::MouseMove: pointer = input.Position; return _mouseHeld ? EventType::PointerDrag : EventType::None;
        case Kind::MouseUp:
            pointer = input.Position;
            return std::exchange(_mouseHeld, false) ? EventType::PointerUp : EventType::None;
        case Kind::MouseLeave:
            // During a drag the pointer keeps its last position, even outside the window.
            if (!_mouseHeld) pointer = Nowhere;
            return EventType::None;
        case Kind::Wheel: pointer = input.Position; return EventType::Wheel;
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel: return InterpretTouch(input);
        case Kind::KeyDown: return EventType::KeyDown;
        case Kind::Text:
        case Kind::Composition: return EventType::Text;
        case Kind::FocusLost:
            if (!_mouseHeld && !_finger) return EventType::None;
            _mouseHeld = false;
            _finger.reset();
            return EventType::PointerUp;
        default: return EventType::None;
    }
}

EventType Toolkit::InterpretTouch(const InputEvent& input) {
    // The first finger down becomes the pointer. If 7 lands and then 9, finger 9 is ignored until
    // it lands again after 7 has lifted, as only a landing is adopted.
    if (input.Type == Kind::TouchDown && !_finger) _finger = input.Finger;
    if (_finger != input.Finger) return EventType::None;

    _context->ScreenPointer = input.Position;
    if (input.Type == Kind::TouchDown) return EventType::PointerDown;
    if (input.Type == Kind::TouchMove) return EventType::PointerDrag;
    _finger.reset();
    return EventType::PointerUp;
}

void Toolkit::RunPass(EventType type, const InputEvent* input, DrawList* canvas, const DrawFunction& draw) {
    _context->BeginPass(type, input, canvas);
    // `Guarded` holds back an exception, so `EndPass` still runs after a failed draw.
    Guarded(draw);
    _context->EndPass();
}

// Needs a non-empty order. With a, b, c and the focus on c, Tab wraps to a; backwards the list
// becomes c, b, a and the step goes to b. Without a focused field it takes the first, or backwards
// the last.
void Toolkit::MoveFocus(bool backwards) {
    std::vector<std::string>& order = _context->TabOrder;
    if (backwards) std::ranges::reverse(order);
    const auto current = std::ranges::find_if(order, HasFocus);
    Focus(current == order.end() || current + 1 == order.end() ? order.front() : *(current + 1));
    if (_context->Focus) _context->Focus->Editor.Select(0, TextEditor::End);
}

}  // namespace Tessaril::Platform::Gui
