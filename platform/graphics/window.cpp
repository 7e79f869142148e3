/*
 * Opens SDL's video, then the window, then its renderer, and takes them down in reverse. The
 * window is kept by number, and a failure halfway is undone by the same routine that the
 * destructor uses.
 */
#include "platform/graphics/window.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL.h>

namespace Tessaril::Platform {
namespace {

/// Finding no display, SDL quietly falls back to a driver that shows nothing.
bool FellBackToNoDisplay() {
    // A driver that was asked for by name is accepted, even one without a display.
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (chosen != nullptr && *chosen != '\0') return false;
    // Needs the video subsystem running, since there is no driver name before that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

SDL_Window* Open(int width, int height, Window::Mode mode) {
    const bool shown = mode == Window::Mode::Shown;
    if (shown && FellBackToNoDisplay()) {
        throw std::runtime_error(
            "Nenhuma tela encontrada. Inicie o jogo numa sessão gráfica (DISPLAY ou WAYLAND_DISPLAY), ou defina "
            "SDL_VIDEODRIVER=offscreen para rodar sem janela.");
    }
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    SDL_Window* window =
        SDL_CreateWindow("Tessaril", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window == nullptr) throw std::runtime_error(std::string("Não foi possível abrir a janela: ") + SDL_GetError());
    return window;
}

}  // namespace

Window::Window(int width, int height, Mode mode) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("Não foi possível iniciar o vídeo: ") + SDL_GetError());
    }
    try {
        _id = SDL_GetWindowID(Open(width, height, mode));
        _renderer.emplace(_id);
    } catch (...) {
        // The destructor does not run when a constructor throws. If no window was opened, the
        // number is still 0, which matches none.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Close() {
    // The renderer goes first because it draws to the window.
    _renderer.reset();
    if (SDL_Window* window = SDL_GetWindowFromID(_id)) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace Tessaril::Platform
