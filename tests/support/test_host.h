#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/host.h"

namespace Tessaril::Testing {

using namespace Platform;

/// A machine whose clock, events and screen are the test's to set. It draws only when pixels are asked for.
class TestHost : public Host {
public:
    double Now = 0;
    ScreenSize Pixels;
    /// Delivered in the next frame.
    HostEvents Pending;
    bool KeyboardDismissed = false;
    std::string Clipboard;
    AudioOutput Sound = AudioOutput::None;

    std::optional<Rect> TextCaret;
    bool ScreenMaySleep = true;
    std::vector<std::string> OpenedUrls;

    double Seconds() const override { return Now; }
    void Sleep(double seconds) override { Now += seconds; }
    /// Ticks on the main thread, when it is polled.
    Subscription Repeat(double periodSeconds, std::function<void(double)> tick) override;

    void Poll(HostEvents& events) override;
    void SetTextInput(std::optional<Rect> caret) override { TextCaret = caret; }
    bool TakeKeyboardDismissal() override { return std::exchange(KeyboardDismissed, false); }

    ScreenSize Size() const override { return Pixels; }
    Renderer& Graphics() override;
    void Present(const DrawList& /*picture*/) override {}
    void SetScreenSleep(bool allowed) override { ScreenMaySleep = allowed; }

    AudioOutput Audio() const override { return Sound; }

    std::string ClipboardText() override { return Clipboard; }
    void SetClipboardText(const std::string& text) override { Clipboard = text; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }

private:
    Event<> _polled;
};

}  // namespace Tessaril::Testing
