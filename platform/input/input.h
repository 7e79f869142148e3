#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/app/service.h"
#include "platform/input/input_event.h"

namespace Tessaril::Platform {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    /// The lowest number from 0 up that was free when the finger landed.
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    /// Pixels from the bottom-left corner of the screen.
    Vec2 Position{};
};

/// This frame's input, for per-frame steps. Positions are pixels from the BOTTOM-left corner, like the camera's.
///
/// A pointer never goes down and up in the same frame: when the player was that quick, the release shows in the next.
namespace Input {

/// In the order of landing. A finger that lifted is listed one last time, as ended or canceled.
std::span<const Touch> Touches();

Vec2 MousePosition();
/// The primary button went down this frame.
bool MouseDown();
bool MouseHeld();
/// The primary button went up this frame.
bool MouseUp();
/// Notches turned this frame.
Vec2 Wheel();

/// The key went down this frame; repeats of a held key do not count.
bool KeyDown(Key key);
/// Also true in a frame in which the key went down and up again.
bool KeyHeld(Key key);

/// Keeps text and composition events coming for one more frame. A focused text field calls it every frame,
/// with its caret in pixels from the top-left corner so that an input method can open beside it.
void RequestText(Rect caret);

}  // namespace Input

/// Turns the machine's events into the state that `Input` reports.
class InputState : public Service<InputState> {
public:
    struct Mouse {
        Vec2 Position{};
        Vec2 Wheel{};
        bool Down = false;
        bool Held = false;
        bool Up = false;
    };

    void Enqueue(InputEvent event) { _queue.push_back(std::move(event)); }

    /// Applies the waiting events, up to the first that would hide a press or a release of this same frame.
    void BeginFrame(int screenHeight);

    /// The events that this frame applied, in order.
    std::span<const InputEvent> Events() const { return _events; }
    std::span<const Touch> Touches() const { return _touches; }
    const Mouse& MouseState() const { return _mouse; }
    bool KeyDown(Key key) const { return _keysDown[static_cast<std::size_t>(key)]; }
    bool KeyHeld(Key key) const { return _keysHeld[static_cast<std::size_t>(key)] || KeyDown(key); }

    void RequestText(Rect caret) { _textRequest = caret; }
    /// The caret of the field that asked for text in this frame.
    std::optional<Rect> TextRequest() const { return _textRequest; }

private:
    using KeySet = std::bitset<std::size_t{1} << (8 * sizeof(Key))>;

    void ForgetLastFrame();
    bool MustWait(const InputEvent& event) const;
    void Apply(const InputEvent& event, Vec2 position);
    void ApplyTouch(const InputEvent& event, Vec2 position);
    void ReleaseEverything();
    std::optional<std::size_t> IndexOfFinger(std::int64_t finger) const;

    std::vector<InputEvent> _queue;
    std::vector<InputEvent> _events;
    std::vector<Touch> _touches;
    /// The machine's own number for each of `_touches`.
    std::vector<std::int64_t> _fingers;
    Mouse _mouse;
    KeySet _keysDown;
    KeySet _keysHeld;
    std::optional<Rect> _textRequest;
};

}  // namespace Tessaril::Platform
