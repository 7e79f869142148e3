/*
 * Compares a press with the one armed action, then either disarms or arms the new one in its
 * place.
 */
#include "client/ui/common/confirmation.h"

#include "client/content/l10n.h"

namespace Tessaril::Client {

bool Confirmation::Press(Action action) {
    const bool confirmed = IsArmed(action);
    _armed = confirmed ? std::nullopt : std::optional(action);
    return confirmed;
}

bool Confirmation::Button(Rect rect, Action action, std::string_view caption, const Gui::Style& style, float minScale) {
    if (IsArmed(action)) caption = L10n::T("ui.friends.confirm_remove");
    // Press runs only after a hit; otherwise drawing would arm it.
    return UiSkin::FitButton(rect, caption, style, minScale) && Press(action);
}

}  // namespace Tessaril::Client
