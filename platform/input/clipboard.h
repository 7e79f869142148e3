#pragma once

#include <string>

/// The system's clipboard, as UTF-8 text.
namespace Tessaril::Platform::Clipboard {

std::string Text();
void SetText(const std::string& text);

}  // namespace Tessaril::Platform::Clipboard
