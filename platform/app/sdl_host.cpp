/*
 * Carries out the `Host` interface with SDL, the standard clock and the window's renderer. Most
 * calls pass straight through, but text input keeps state: `SetTextInput` remembers the caret, and
 * `TakeKeyboardDismissal` compares the screen keyboard with what it saw last time. `Size` is in
 * pixels, whereas SDL wants the caret in window units, so the two are converted here.
 */
#include "platform/app/sdl_host.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>

#include <SDL.h>

#include "base/log.h"
#include "platform/app/repeat_on_thread.h"
#include "platform/input/sdl_events.h"

namespace Tessaril::Platform {

SdlHost::SdlHost(ScreenSize size, Window::Mode mode)
    : _window(size.Width, size.Height, mode),
      _audio(mode == Window::Mode::Shown ? AudioOutput::Speakers : AudioOutput::None) {
    ConfigureSdlInput();
    // SDL starts out the other way round on both. An idle input method would swallow the movement keys.
    SDL_StopTextInput();
    SDL_EnableScreenSaver();
}

double SdlHost::Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SdlHost::Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

Subscription SdlHost::Repeat(double periodSeconds, std::function<void(double)> tick) {
    return RepeatOnThread(periodSeconds, std::move(tick));
}

void SdlHost::Poll(HostEvents& events) {
    PollSdlEvents(_window.Id(), Size(), events);
}

void SdlHost::SetTextInput(std::optional<Rect> caret) {
    if (caret == _caret) return;
    // Remembers whether input was already on, so that a caret that merely moves updates the
    // rectangle without starting input again.
    const bool wasOn = std::exchange(_caret, caret).has_value();
    if (!caret) {
        SDL_StopTextInput();
        // Closing the keyboard from here must not count as a dismissal by the player.
        _keyboardWasShown = false;
        return;
    }
    int windowHeight = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(_window.Id()), nullptr, &windowHeight);
    // Window units per pixel: a window 720 units high with 1440 pixels gives 0.5, so a caret at X
    // 400 goes to 200. `Size` is at least 1, which keeps the division valid.
    const float scale = static_cast<float>(windowHeight) / static_cast<float>(Size().Height);
    const auto toWindow = [scale](float pixels) {
        // Negative and not-a-number values become 0, and the upper bound keeps infinity out of the
        // integer cast.
        return pixels > 0 ? static_cast<int>(std::min<float>(pixels, Image::MaxSide) * scale) : 0;
    };
    const SDL_Rect box{toWindow(caret->X), toWindow(caret->Y), toWindow(caret->Width), toWindow(caret->Height)};
    SDL_SetTextInputRect(&box);
    if (!wasOn) SDL_StartTextInput();
}

bool SdlHost::TakeKeyboardDismissal() {
    const bool shown = _caret && SDL_IsScreenKeyboardShown(SDL_GetWindowFromID(_window.Id())) == SDL_TRUE;
    // True once per change from shown to hidden: shown, shown, hidden, hidden gives false, false,
    // true, false.
    return std::exchange(_keyboardWasShown, shown) && !shown;
}

ScreenSize SdlHost::Size() const {
    ScreenSize size;
    SDL_GetWindowSizeInPixels(SDL_GetWindowFromID(_window.Id()), &size.Width, &size.Height);
    return {std::max(size.Width, 1), std::max(size.Height, 1)};
}

void SdlHost::Present(const DrawList& picture) {
    const Uint32 flags = SDL_GetWindowFlags(SDL_GetWindowFromID(_window.Id()));
    // A hidden or minimised window has nothing to show, so the picture is skipped.
    if ((flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0) _window.Graphics().Present(picture);
}

void SdlHost::SetScreenSleep(bool allowed) {
    allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

std::string SdlHost::ClipboardText() {
    // SDL allocates the text, so it has to be released with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SdlHost::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SdlHost::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("[Tessaril] Não foi possível abrir {}: {}", url, SDL_GetError());
    }
}

}  // namespace Tessaril::Platform
