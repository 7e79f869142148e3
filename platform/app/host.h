#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "platform/app/service.h"
#include "platform/audio/audio_output.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input_event.h"

namespace Tessaril::Platform {

/// In pixels.
struct ScreenSize {
    int Width = 1280;
    int Height = 720;

    bool operator==(const ScreenSize&) const = default;
};

enum class LifecycleEvent : std::uint8_t { Paused, Resumed, FocusGained, FocusLost, QuitAsked };

struct HostEvents {
    std::vector<InputEvent> Input;
    std::vector<LifecycleEvent> Lifecycle;
};

/// The machine under the runtime: a real window and clock, or a test's stand-ins for them.
class Host : public Service<Host> {
public:
    virtual ~Host() = default;

    /// From any fixed moment; never runs backwards.
    virtual double Seconds() const = 0;
    virtual void Sleep(double seconds) = 0;
    /// Calls `tick` with the seconds gone by, at once and then every period, whether or not frames run.
    [[nodiscard]] virtual Subscription Repeat(double periodSeconds, std::function<void(double)> tick) = 0;

    /// Appends what has happened since the last call.
    virtual void Poll(HostEvents& events) = 0;
    /// With a caret, text events flow and a touch device shows its keyboard.
    virtual void SetTextInput(std::optional<Rect> caret) = 0;
    /// True once after the player has put the on-screen keyboard away.
    virtual bool TakeKeyboardDismissal() = 0;

    virtual ScreenSize Size() const = 0;
    virtual Renderer& Graphics() = 0;
    virtual void Present(const DrawList& picture) = 0;
    virtual void SetScreenSleep(bool allowed) = 0;

    virtual AudioOutput Audio() const = 0;

    virtual std::string ClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace Tessaril::Platform
