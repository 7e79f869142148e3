/*
 * Draws the support window's small parts from the values given to it and keeps no ticket state. A
 * field writes into the caller's string, while ShotToggle returns its new value and leaves the
 * storing to the caller. Callers pass translation keys for fields and the toggle, and finished
 * text for labels, notes and errors.
 */
#include "client/ui/support/support_widgets.h"

#include <algorithm>

#include "client/content/l10n.h"
#include "client/kit/sound.h"
#include "client/kit/text_input.h"
#include "client/kit/ui_skin.h"
#include "client/ui/common/window.h"
#include "client/ui/common/window_text.h"
#include "platform/gui/gui.h"

namespace Tessaril::Client::SupportWidgets {
namespace {

struct StatusLook {
    std::string_view Status;
    Color Fill;
};

// A status that is not listed, such as "closed", gets OtherStatusFill.
constexpr StatusLook StatusLooks[] = {
    {"open", {0.25f, 0.45f, 0.75f}},
    {"in_progress", {0.75f, 0.55f, 0.15f}},
    {"answered", {0.22f, 0.6f, 0.3f}},
    {"resolved", {0.3f, 0.45f, 0.38f}},
};
constexpr Color OtherStatusFill{0.35f, 0.35f, 0.38f};

/// The on-screen keyboard's fields show their placeholder themselves.
void Hint(Rect rect, const FieldSpec& field, std::string_view value) {
    if (!value.empty() || TextInput::Mobile() || Gui::HasFocus(field.Id)) return;
    // Keeps the hint at its own strength while the form around it is disabled.
    const Gui::ForceEnabledScope unfaded;
    Gui::Label(Inside(rect, 12, 8, rect.Width - 24, std::min(rect.Height - 8, 30.0f)), L10n::T(field.HintKey),
               PlainText(16).WithWrap(false), {1, 1, 1, 0.45f});
}

}  // namespace

void Label(Rect rect, std::string_view text) {
    FitParagraph(rect, text, PlainText(17), UiSkin::TextLight);
}

void Note(Rect rect, std::string_view text, Color color) {
    UiSkin::FitLabel(rect, text, PlainText(14), color);
}

void ErrorLine(Rect rect, std::string_view text) {
    if (!text.empty()) FitParagraph(rect, text, BoldText(15), ErrorColor);
}

void Badge(Rect rect, std::string_view text, Color fill) {
    Gui::Fill(rect, fill);
    UiSkin::FitLabel(rect, text, BoldText(14, Gui::Anchor::MiddleCenter), Colors::White);
}

void DrawStatus(Rect rect, std::string_view status) {
    static Text::Buffer key;
    const auto look = std::ranges::find(StatusLooks, status, &StatusLook::Status);
    // The key is built from the raw status, so a new status needs a text of its own in the
    // translations.
    Badge(rect, L10n::T(key.Concat("ui.support.status.", status)),
          look != std::end(StatusLooks) ? look->Fill : OtherStatusFill);
}

void Field(Rect rect, const FieldSpec& field, std::string& value) {
    const Gui::Style style =
        field.Multiline ? UiSkin::Field(16).WithWrap().WithAlign(Gui::Anchor::UpperLeft) : UiSkin::Field(17);
    TextInput::Field(
        rect, field.Id, value, field.MaxLength, style,
        {.Placeholder = L10n::T(field.HintKey), .Label = L10n::T(field.LabelKey), .Multiline = field.Multiline});
    // After the field, so the hint lies on top and sees what was typed in this pass.
    Hint(rect, field, value);
}

bool ShotToggle(Rect rect, const SupportScreenshot& shot, bool value, std::string_view key) {
    if (!shot.Exists()) {
        Note(Inside(rect, 0, 0, rect.Width, 40), L10n::T("ui.support.no_screenshot"));
        return false;
    }

    const Rect box = Inside(rect, 0, rect.Height / 2 - 17, 34, 34);
    UiSkin::Draw9(box, value ? UiSkin::SlotSelected() : UiSkin::Slot(), 8);
    if (value) Gui::Fill(Inside(box, 9, 9, 16, 16), UiSkin::Gold);

    // Follows the picture's proportions: 64 high, a thumbnail of 256 by 144 comes out about 114
    // wide. The 1 keeps an empty thumbnail from dividing by zero.
    const float thumbWidth = rect.Height * shot.Thumbnail.Width() / std::max(1, shot.Thumbnail.Height());
    Label(Inside(rect, 44, 0, rect.Width - 44 - thumbWidth - 10, rect.Height), L10n::T(key));
    if (shot.Thumbnail) {
        Gui::DrawTextureFit(Inside(rect, rect.Width - thumbWidth, 0, thumbWidth, rect.Height), shot.Thumbnail,
                            {1, 1, 1, value ? 1 : 0.4f});
    }
    // The whole row is the button. A press gives true and so flips the value; without one it comes
    // back unchanged.
    return value != Sound::Button(rect);
}

}  // namespace Tessaril::Client::SupportWidgets
