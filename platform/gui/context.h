#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/service.h"
#include "platform/graphics/draw_list.h"
#include "platform/gui/drawn_text.h"
#include "platform/gui/event_type.h"
#include "platform/gui/layout_plan.h"
#include "platform/gui/text/text_cache.h"
#include "platform/gui/text/text_editor.h"
#include "platform/gui/view_state.h"
#include "platform/input/input_event.h"

namespace Tessaril::Platform::Gui {

/// Far outside every screen.
inline constexpr Vec2 Nowhere{-1e6f, -1e6f};

/// What the pointer does to one control in this pass.
struct Grip {
    bool Held = false;  ///< The control is the hot one.
    bool Pressed = false;
    bool Dragged = false;
    bool Released = false;
};

/// The text field that has the keyboard.
struct FocusedField {
    std::string Name = {};
    TextEditor Editor = {};
    std::string Composition = {};
    Vec2 Scroll = {};
    double LastInputTime = 0;  ///< The caret stays lit while the player types.
    bool RevealCaret = true;
    bool SeenThisFrame = true;

    void NoteInput(double time) {
        LastInputTime = time;
        RevealCaret = true;
    }
};

/// The state behind the toolkit's functions. Not for use outside this folder.
class Context : public Service<Context> {
public:
    explicit Context(AssetReader readAsset) : Texts(std::move(readAsset)), Plan(Texts) {}

    void BeginPass(EventType type, const InputEvent* input, DrawList* canvas);
    void EndPass();

    /// The event as the code inside the current scopes may see it.
    EventType VisibleEvent() const;
    /// `VisibleEvent`, less the drags of a control that keeps them to itself.
    EventType SharedEvent() const;
    void UseEvent();
    bool IsPointerOver(Rect rect) const;

    /// Runs the press, drag and release of one control, using up the events that it takes.
    Grip Track(Rect rect);
    bool HasHotControl() const { return _hot.has_value(); }
    void ReleaseHotControl() { _hot.reset(); }
    /// Hides the drags of the hot control from all other code.
    void KeepDrags() { _hot->KeepsDrags = true; }

    /// Whether `rect` can be drawn in; the first that cannot is logged.
    bool Accepts(Rect rect);

    // This frame.
    Box Screen;
    double Time = 0;
    Vec2 ScreenPointer = Nowhere;

    // This pass.
    const InputEvent* Input = nullptr;  ///< Set in the pass of an input event.
    DrawList* Canvas = nullptr;         ///< Set in the repaint pass.
    ViewState View;
    std::vector<std::string> TabOrder;  ///< The fields' names, gathered in the pass of a Tab.

    std::optional<FocusedField> Focus;
    std::string ShownText;  ///< A buffer for the text that a field shows.
    float GrabOffset = 0;   ///< Where the pointer took hold of the hot thumb.
    TextCache Texts;
    LayoutPlan Plan;
    std::optional<std::vector<DrawnText>> DrawnTexts;

private:
    /// Controls have no names, so the hot one is known again by its place, or by its turn in the pass when it has moved
    /// a little. A press thus survives both an animation and other controls coming and going.
    struct HotControl {
        Box Place;
        std::size_t Turn = 0;
        bool KeepsDrags = false;

        bool Is(const Box& place, std::size_t turn) const;
    };

    EventType _event = EventType::None;
    std::size_t _nextTurn = 0;
    std::optional<HotControl> _hot;
    bool _badRectLogged = false;
};

}  // namespace Tessaril::Platform::Gui
