/*
 * Keeps one invitation until it is answered, replaced or too old, and sends the answer as a frame
 * built by the function given at construction.
 */
#include "client/ui/common/invitation_popup.h"

#include "client/content/l10n.h"
#include "client/kit/hud.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "platform/app/time.h"

namespace Tessaril::Client {

void InvitationPopup::Offer(std::int64_t fromId, std::string_view name, std::string_view detail) {
    _pending = {fromId, std::string(UiSkin::Showable(name)), std::string(UiSkin::Showable(detail)), Time::Now()};
}

void InvitationPopup::Draw(float x, float y, const Gui::Style& button, const UiFunction& ui, const SendFunction& send) {
    // Age is checked only while drawing, so an old invitation lingers unseen until the next Draw.
    if (_pending && Time::Now() - _pending->ArrivedAt > InviteSeconds) Clear();
    if (!_pending) return;

    const Rect popup = ui({x, y, 300, 92});
    Hud::Panel(popup, true);
    FitParagraph(Inside(popup, 10, 6, popup.Width - 20, 44),
                 _text.Fill(L10n::T(_textKey), _pending->Name, _pending->Detail), PlainText(13), UiSkin::TextLight);

    const auto answer = [&](float left, std::string_view key) {
        return UiSkin::FitButton(Inside(popup, left, popup.Height - 38, 136, 30), L10n::T(key), button);
    };
    const bool accepted = answer(10, "ui.party.accept");
    // Accepting skips the decline button for this pass; otherwise `accepted` is false and a press
    // here declines. The id must be read before Clear.
    if (accepted || answer(popup.Width - 146, "ui.party.decline")) {
        send(_respond(_pending->FromId, accepted));
        Clear();
    }
}

}  // namespace Tessaril::Client
