#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "base/geometry.h"
#include "platform/app/service.h"
#include "platform/graphics/draw_list.h"
#include "platform/gui/drawn_text.h"
#include "platform/gui/event.h"
#include "platform/gui/text/fonts.h"
#include "platform/input/input_event.h"

namespace Tessaril::Platform::Gui {

class Context;

/// Owns the state behind the functions of gui.h, and runs the interface code once per pass.
class Toolkit : public Service<Toolkit> {
public:
    using DrawFunction = std::function<void()>;

    struct Frame {
        Vec2 ScreenSize = {};
        double Time = 0;  ///< Seconds on any steady clock.
        std::span<const InputEvent> Events = {};
    };

    /// Fonts are read through `readAsset` when first needed.
    explicit Toolkit(AssetReader readAsset);
    ~Toolkit();

    /// Runs the passes of the frame's events and then the repaint, which adds to `canvas`. An exception is logged and
    /// ends only its own pass.
    void RunFrame(const Frame& frame, DrawList& canvas, const DrawFunction& draw);

    /// Whether each repaint keeps a record of its texts, which costs allocations.
    void RecordTexts(bool record);
    /// In drawing order.
    std::span<const DrawnText> DrawnTexts() const;

private:
    void Deliver(const InputEvent& input, const DrawFunction& draw);
    /// Follows the pointer; `None` for an event that needs no pass.
    EventType Interpret(const InputEvent& input);
    EventType InterpretTouch(const InputEvent& input);
    void RunPass(EventType type, const InputEvent* input, DrawList* canvas, const DrawFunction& draw);
    void MoveFocus(bool backwards);

    std::unique_ptr<Context> _context;
    bool _mouseHeld = false;
    /// The finger that is the pointer.
    std::optional<std::int64_t> _finger;
};

}  // namespace Tessaril::Platform::Gui
