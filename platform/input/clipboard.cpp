/*
 * Passes both clipboard calls straight to the current Host and keeps no copy here.
 */
#include "platform/input/clipboard.h"

#include "platform/app/host.h"

namespace Tessaril::Platform::Clipboard {

std::string Text() {
    return Host::Current().ClipboardText();
}

void SetText(const std::string& text) {
    Host::Current().SetClipboardText(text);
}

}  // namespace Tessaril::Platform::Clipboard
