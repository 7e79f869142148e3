/*
 * Declares the SDL implementation of `Host`, which owns the window that its size, graphics and
 * text input calls all work on.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/app/host.h"
#include "platform/graphics/window.h"

namespace Tessaril::Platform {

/// The real machine. SIGINT and SIGTERM arrive as a request to quit.
class SdlHost : public Host {
public:
    /// Throws `std::runtime_error` when there can be no window.
    SdlHost(ScreenSize size, Window::Mode mode);

    double Seconds() const override;
    void Sleep(double seconds) override;
    Subscription Repeat(double periodSeconds, std::function<void(double)> tick) override;

    void Poll(HostEvents& events) override;
    void SetTextInput(std::optional<Rect> caret) override;
    bool TakeKeyboardDismissal() override;

    ScreenSize Size() const override;
    Renderer& Graphics() override { return _window.Graphics(); }
    void Present(const DrawList& picture) override;
    void SetScreenSleep(bool allowed) override;

    AudioOutput Audio() const override { return _audio; }

    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    void OpenUrl(const std::string& url) override;

private:
    // Declared first, so it exists before the audio choice is made and the constructor's SDL calls
    // run.
    Window _window;
    AudioOutput _audio;
    // The caret last given to `SetTextInput`; empty while text input is off.
    std::optional<Rect> _caret;
    // What `TakeKeyboardDismissal` last saw, cleared when text input ends.
    bool _keyboardWasShown = false;
};

}  // namespace Tessaril::Platform
