/*
 * Edits text either in the toolkit's own fields or, on a touch device, through one on-screen
 * keyboard shared by the fields. There a tap opens the keyboard, and from then on the owning field
 * copies the keyboard's text into its value in each pass and notices when editing ends. The field
 * also leaves a copy of its value and label in the shared state, which the overlay draws. The
 * overlay's Done button only sets a flag there; the owner acts on it the next time it is drawn.
 */
#include "client/kit/text_input.h"

#include "base/text.h"
#include "client/content/l10n.h"
#include "client/kit/skin_styles.h"
#include "client/kit/sound.h"
#include "platform/app/application.h"
#include "platform/app/run_state.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/gui/gui.h"

namespace Tessaril::Client::TextInput {
namespace {

struct Editing {
    ScreenKeyboard Keyboard;
    std::string ActiveId;
    // The value when the keyboard was opened, put back if the player cancels.
    std::string Original;
    bool DoneRequested = false;
    int LastSeenFrame = 0;  ///< When the owner was last drawn.

    // What the overlay shows.
    std::string Label;
    std::string Value;
    bool Secure = false;
    bool Preview = false;

    // Backs the view that Shown returns, so the next call overwrites it.
    std::string Shown;
};

Editing& State() {
    return RunState<Editing>();
}

// Takes the keyboard away from a field that still owns it. That field keeps what it copied in its
// last pass but never reports being submitted.
void Open(std::string_view id, std::string_view value, int maxLength, const Options& options) {
    Editing& editing = State();
    if (editing.Keyboard) editing.Keyboard.Hide();
    editing.Original = value;
    editing.ActiveId = id;
    editing.DoneRequested = false;
    editing.LastSeenFrame = Time::Frame();
    // The field's settings are handed over only here; changing them while the keyboard is open
    // does not reach it.
    editing.Keyboard = ScreenKeyboard::Open({.Text = std::string(value),
                                             .Type = options.Type,
                                             .Autocorrection = options.Multiline,
                                             .Secure = options.Secure,
                                             .Placeholder = std::string(options.Placeholder),
                                             .CharacterLimit = maxLength});
}

// Only lets go of the keyboard. If it may still be visible, Hide must be called first, as nothing
// can reach it afterwards.
void Close() {
    State().Keyboard = {};
    State().ActiveId.clear();
}

/// Takes over the keyboard's text and status; true when the player finished with Done.
bool FollowKeyboard(std::string& value, int maxLength) {
    Editing& editing = State();
    value = Text::Left(editing.Keyboard.Text(), maxLength);

    // Reading the flag also clears it, so one press of Done submits once.
    const bool done = std::exchange(editing.DoneRequested, false);
    if (done) editing.Keyboard.Hide();
    // A press on the overlay's Done counts as Done, whatever status the keyboard itself has after
    // being hidden.
    const KeyboardStatus status = done ? KeyboardStatus::Done : editing.Keyboard.Status();

    // Must follow the copying above, which has already overwritten the value with the typed text.
    if (status == KeyboardStatus::Canceled) value = editing.Original;
    // Any status but Visible ends the editing, yet only Done counts as submitting. Otherwise the
    // typed text stays, except after a cancel.
    if (status != KeyboardStatus::Visible) Close();
    return status == KeyboardStatus::Done;
}

/// The value as the player sees it; valid until the next call.
std::string_view Shown(std::string_view value, bool secure, bool withCaret) {
    std::string& shown = State().Shown;
    shown = secure ? std::string_view() : value;
    if (secure) {
        // One bullet for each unit counted by Length, so the masked text is as long as the limit
        // measures it.
        for (int unit = Text::Length(value); unit > 0; --unit) shown += "•";
    }
    // The caret is on for the first half of each second and off for the second half.
    if (withCaret && FloorToInt(2 * Time::Unscaled()) % 2 == 0) shown += '|';
    return shown;
}

bool TouchField(Rect rect, std::string_view id, std::string& value, int maxLength, const Gui::Style& style,
                const Options& options) {
    const bool submitted = IsEditing(id) && FollowKeyboard(value, maxLength);
    // Asked again, because FollowKeyboard may just have closed the keyboard.
    const bool active = IsEditing(id);
    // Applied in every pass, since the keyboard keeps the text as typed and hands it over afresh
    // each time. It also covers the value that is submitted.
    if (options.Capitals) value = Text::ToUpper(value);
    if (active) {
        Editing& editing = State();
        editing.Label = options.Label.empty() ? options.Placeholder : options.Label;
        editing.LastSeenFrame = Time::Frame();
        editing.Value = value;
        editing.Secure = options.Secure;
    }

    const std::string_view shown = Shown(value, options.Secure, active);
    const bool pressed = Gui::Button(rect, shown, style);
    if (shown.empty() && !options.Placeholder.empty()) Gui::Label(rect, options.Placeholder, style, {1, 1, 1, 0.45f});
    // A tap on the field being edited must not open it again: that would replace Original with the
    // half-typed text, and cancelling would no longer restore the old value.
    if (pressed && !active) Open(id, value, maxLength, options);
    return submitted;
}

}  // namespace

bool Mobile() {
    return Application::Info().IsMobile && ScreenKeyboard::IsSupported();
}

bool Field(Rect rect, std::string_view id, std::string& value, int maxLength, const Gui::Style& style,
           const Options& options) {
    if (Mobile()) return TouchField(rect, id, value, maxLength, style, options);

    // Multiline wins over Secure here, so a field with both is an ordinary text area.
    const auto field = options.Multiline ? Gui::TextArea : options.Secure ? Gui::PasswordField : Gui::TextField;
    if (field(rect, id, value, maxLength, style) && options.Capitals) value = Text::ToUpper(value);
    return false;
}

void Layout(std::string_view id, std::string& value, int maxLength, const Gui::Style& style, const Options& options) {
    // One line is as high whatever it holds, and a long value must not widen the field.
    Field(Gui::Layout::Reserve(" ", style), id, value, maxLength, style, options);
}

void Focus(std::string_view id, std::string_view value, int maxLength, KeyboardType type) {
    // The field must be drawn soon after this, or the overlay will take the keyboard down again.
    if (Mobile() && !IsEditing(id)) Open(id, value, maxLength, {.Type = type});
}

void Release(std::string_view id) {
    if (IsEditing(id)) ReleaseAny();
}

void ReleaseAny() {
    if (!State().Keyboard) return;
    State().Keyboard.Hide();
    Close();
}

bool IsEditing(std::string_view id) {
    return State().Keyboard && State().ActiveId == id;
}

bool AnyHasKeyboard() {
    return Gui::AnyFieldHasFocus() || (State().Keyboard && State().Keyboard.Status() == KeyboardStatus::Visible);
}

// A field drawn in frame 100 keeps the keyboard through frame 101 and loses it in 102. The spare
// frame is needed because outside a repaint the overlay runs before the fields have had their
// turn.
void DrawEditingOverlay() {
    Editing& editing = State();
    // Only the owner acts on Done or a closed keyboard, so without it the overlay could never be put away.
    if (Time::Frame() > editing.LastSeenFrame + 1) ReleaseAny();
    if (!editing.Preview && !editing.Keyboard) return;

    const Gui::ScreenScope inPixels;
    const float w = Screen::Width();
    const float h = Screen::Height();
    const float gap = 0.025f * h;
    const Rect box(0.06f * w, 0.03f * h, 0.88f * w, 0.27f * h);
    Gui::Fill(box, {0.03f, 0.04f, 0.09f, 0.94f});
    Gui::Fill({box.X, box.Bottom() - 3, box.Width, 3}, UiSkin::Gold);

    const Gui::Style doneStyle = UiSkin::ButtonOn(RoundToInt(0.042f * h));
    const std::string_view done = L10n::T("ui.common.done");
    // Grows with the translation: on a screen of 2000 by 1000, the button is 340 wide, but 425 for
    // a caption of 400. The label to its left gives up the difference.
    const float doneWidth = std::max(0.17f * w, gap + Gui::MeasureWidth(done, doneStyle));
    const Rect doneButton(box.Right() - gap - doneWidth, box.Y + 0.6f * gap, doneWidth, 0.085f * h);
    if (Sound::Button(doneButton, done, doneStyle)) editing.DoneRequested = true;

    Gui::Label({box.X + gap, box.Y + 0.5f * gap, doneButton.X - box.X - 2 * gap, 0.07f * h}, editing.Label,
               UiSkin::Label(RoundToInt(0.04f * h), UiSkin::Gold).WithBold());

    // A long value keeps its end and the caret in sight.
    const Rect line(box.X + gap, 0.13f * h, box.Width - 2 * gap, 0.12f * h);
    const std::string_view shown = Shown(editing.Value, editing.Secure, true);
    Gui::Style valueStyle = UiSkin::Label(RoundToInt(0.065f * h), Colors::White).WithWrap(false);
    if (Gui::MeasureWidth(shown, valueStyle) > line.Width) valueStyle.Align = Gui::Anchor::MiddleRight;
    Gui::Label(line, shown, valueStyle);
}

void PreviewOverlay(std::string_view label, std::string_view value) {
    Editing& editing = State();
    // Nothing here turns this off again. A field that is being edited still replaces the label and
    // value.
    editing.Preview = true;
    editing.Label = label;
    editing.Value = value;
    editing.Secure = false;
}

}  // namespace Tessaril::Client::TextInput
