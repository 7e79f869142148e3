#pragma once

#include <cstdint>
#include <optional>

#include "platform/graphics/renderer.h"

namespace Tessaril::Platform {

/// The program's window and the renderer that draws to it.
class Window {
public:
    enum class Mode : std::uint8_t {
        /// Resizable and high-DPI. Needs a display, unless SDL_VIDEODRIVER names a driver that has none.
        Shown,
        /// Only for drawing into images; works without a display.
        Hidden,
    };

    /// Throws `std::runtime_error`, with a message for the player, when there can be no window.
    Window(int width, int height, Mode mode);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// SDL's number for it.
    std::uint32_t Id() const { return _id; }
    Renderer& Graphics() { return *_renderer; }

private:
    void Close();

    std::uint32_t _id = 0;
    std::optional<Renderer> _renderer;
};

}  // namespace Tessaril::Platform
