#pragma once

#include <string>
#include <string_view>

#include "base/geometry.h"
#include "platform/gui/style.h"

// Fields edit `value` in place and return whether this pass changed it. `name` identifies a field for the keyboard
// focus, and `maxLength` counts UTF-16 units. A press or Tab moves the focus; a field that is no longer drawn loses it.
// Escape, and Enter in a single-line field, are left to the caller.
namespace Tessaril::Platform::Gui {

bool TextField(Rect rect, std::string_view name, std::string& value, int maxLength, const Style& style);
/// Shows "•" for each character, and never gives its text to the clipboard.
bool PasswordField(Rect rect, std::string_view name, std::string& value, int maxLength, const Style& style);
/// Several lines, wrapped when the style says so.
bool TextArea(Rect rect, std::string_view name, std::string& value, int maxLength, const Style& style);

/// Gives the keyboard focus to the field of this name, with the caret at its end.
void Focus(std::string_view name);
void ClearFocus();
bool HasFocus(std::string_view name);
bool AnyFieldHasFocus();

}  // namespace Tessaril::Platform::Gui
