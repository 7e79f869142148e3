#include "tests/support/test_host.h"

#include <cstdlib>

#include "platform/graphics/window.h"

namespace Tessaril::Testing {

Subscription TestHost::Repeat(double periodSeconds, std::function<void(double)> tick) {
    tick(0);
    return _polled.Subscribe([this, periodSeconds, tick = std::move(tick), start = Now, due = periodSeconds]() mutable {
        for (; start + due <= Now; due += periodSeconds) tick(due);
    });
}

void TestHost::Poll(HostEvents& events) {
    _polled.Raise();
    events.Input.insert(events.Input.end(), Pending.Input.begin(), Pending.Input.end());
    events.Lifecycle.insert(events.Lifecycle.end(), Pending.Lifecycle.begin(), Pending.Lifecycle.end());
    Pending = {};
}

Renderer& TestHost::Graphics() {
    // Opened once and never closed: starting OpenGL is slow, and unloading Mesa looks like a leak to the sanitizer.
    static Window* const window = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
        return new Window(1, 1, Window::Mode::Hidden);
    }();
    return window->Graphics();
}

}  // namespace Tessaril::Testing
