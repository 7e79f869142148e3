/*
 * Answers the `Screen` functions from the running services: sizes and the picture come from
 * `ScreenState`, while sleep control and rendering go to the current `Host`.
 */
#include "platform/app/screen.h"

#include <exception>

#include "base/files.h"
#include "base/log.h"
#include "platform/graphics/image_codec.h"

namespace Tessaril::Platform::Screen {

int Width() {
    return ScreenState::Current().Size.Width;
}

int Height() {
    return ScreenState::Current().Size.Height;
}

void SetSleepAllowed(bool allowed) {
    Host::Current().SetScreenSleep(allowed);
}

Image Capture() {
    return Host::Current().Graphics().RenderToImage(ScreenState::Current().Picture, Width(), Height());
}

bool SaveCapture(const std::string& path) {
    try {
        // Capturing, encoding and writing share one `try`, so a standard exception from any of
        // them is logged and becomes false.
        Files::WriteAtomic(path, EncodePng(Capture()));
        return true;
    } catch (const std::exception& error) {
        Log::Error("[Tessaril] Não foi possível salvar a captura de tela em {}: {}", path, error.what());
        return false;
    }
}

}  // namespace Tessaril::Platform::Screen
