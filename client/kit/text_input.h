#pragma once

#include <string>
#include <string_view>

#include "base/geometry.h"
#include "platform/gui/style.h"
#include "platform/input/screen_keyboard.h"

/// Editable text. On a desktop a field is the toolkit's own; on a touch device it is a button that opens the on-screen
/// keyboard, which one field owns at a time. Fields are told apart by a fixed `id` such as "login.email".
namespace Tessaril::Client::TextInput {

struct Options {
    KeyboardType Type = KeyboardType::Default;
    bool Secure = false;
    std::string_view Placeholder{};  ///< On a touch device, shown while the field is empty.
    std::string_view Label{};        ///< Titles the editing overlay; the placeholder does when this is empty.
    bool Multiline = false;
    bool Capitals = false;  ///< What is typed is kept and shown in upper case.
};

/// Whether fields use the on-screen keyboard.
bool Mobile();

/// Edits `value` in place, up to `maxLength` UTF-16 units. True in the pass in which the player finished with the
/// on-screen keyboard's Done, so never on a desktop.
bool Field(Rect rect, std::string_view id, std::string& value, int maxLength, const Gui::Style& style,
           const Options& options = {});

/// A single-line `Field` placed by automatic layout.
void Layout(std::string_view id, std::string& value, int maxLength, const Gui::Style& style,
            const Options& options = {});

/// On a touch device, raises the keyboard for `id` without a tap.
void Focus(std::string_view id, std::string_view value, int maxLength, KeyboardType type = KeyboardType::Default);

/// Hides the on-screen keyboard if `id` owns it.
void Release(std::string_view id);

/// Hides the on-screen keyboard whoever owns it.
void ReleaseAny();

/// Whether `id` owns the on-screen keyboard.
bool IsEditing(std::string_view id);

/// Whether keys now go into a field, of either kind.
bool AnyHasKeyboard();

/// Shows what is being typed at the top of the screen, where the keyboard does not cover it, and ends the editing of a
/// field that is no longer drawn. Once in every pass: last in a repaint, first in any other.
void DrawEditingOverlay();

/// Keeps the overlay on from now on, for screenshots.
void PreviewOverlay(std::string_view label, std::string_view value);

}  // namespace Tessaril::Client::TextInput
