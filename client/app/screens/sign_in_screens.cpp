/*
 * Draws the screens for login, code verification, a forgotten password and its reset. Fields edit
 * _flows.Form in place, while buttons and the Enter key start flows. A screen takes Enter first,
 * then opens a layout area in which its rows are placed from top to bottom in the order of the
 * calls, so moving a call moves the row. The support line is the exception: it is set at the
 * bottom of the area by its own rectangle.
 */
#include "client/app/screens/sign_in_screens.h"

#include "base/text.h"
#include "client/app/screens/google_button.h"
#include "client/app/screens/screen_styles.h"
#include "client/kit/sound.h"
#include "client/kit/text_input.h"
#include "platform/app/application.h"
#include "platform/gui/gui.h"

namespace Tessaril::Client {
namespace {

using namespace ScreenStyles;
namespace Layout = Gui::Layout;

constexpr int EmailMaxLength = 254;
constexpr int ServerMaxLength = 128;

Gui::Style LinkStyle() {
    Gui::Style style = UiSkin::Label(16, {0.62f, 0.82f, 1}, Gui::Anchor::MiddleRight).WithWrap(false);
    style.Hover.TextColor = Colors::White;
    style.Pressed.TextColor = UiSkin::Gold;
    return style;
}

Gui::Style InfoStyle() {
    return UiSkin::Label(16, CaptionColor, Gui::Anchor::MiddleCenter);
}

Gui::Style EmailStyle() {
    return UiSkin::Label(19, UiSkin::Gold, Gui::Anchor::MiddleCenter, true);
}

Rect ButtonRow() {
    // The same 48 as the fixed height in Button(); the two have to change together.
    return Layout::Reserve(48, Button());
}

Rect FieldRow() {
    // Matches the fixed height in Field().
    return Layout::Reserve(46, Field());
}

// The login and the reset both come through here, so their passwords are hidden and limited in
// length alike.
void DrawPassword(Rect rect, std::string_view id, std::string& value, std::string_view caption) {
    TextInput::Field(rect, id, value, SignInForm::PasswordMaxLength, Field(), {.Secure = true, .Label = caption});
}

}  // namespace

void SignInScreen::DrawEmailField(std::string_view id) {
    const std::string& caption = L10n::T("ui.login.email");
    Layout::Label(caption, Small());
    TextInput::Layout(id, _flows.Form.Email, EmailMaxLength, Field(),
                      {.Type = KeyboardType::EmailAddress, .Label = caption});
}

void SignInScreen::DrawAddress(float height) {
    // Spaces typed around the address are left out of what is shown.
    UiSkin::FitLabel(Layout::Reserve(height, EmailStyle()), Text::Trim(_flows.Form.Email), EmailStyle(), UiSkin::Gold);
}

void SignInScreen::DrawCodeField(std::string_view id) {
    const std::string& caption = L10n::T("ui.auth.code");
    Layout::Label(caption, Small());
    std::string& code = _flows.Form.Code;
    TextInput::Layout(id, code, SignInForm::CodeLength, Field(), {.Type = KeyboardType::NumberPad, .Label = caption});
    // The number pad is just a wish for the on-screen keyboard; a real keyboard or a paste can
    // still bring other characters. Filtering right after the field turns "12a4" into "124" before
    // a later button can use it.
    std::erase_if(code, [](char typed) { return typed < '0' || typed > '9'; });
}

void SignInScreen::DrawResendAndBack(bool forReset) {
    const Rect row = ButtonRow();
    {
        // Read once, so that the caption and the enabled state agree. With 12 seconds left the
        // button is disabled and its text counts them; at 0 it offers the resend. The block ends
        // the scope before the back button, which stays enabled during the wait.
        const int wait = _flows.Form.ResendSecondsLeft();
        const Gui::EnabledScope ready(wait == 0);
        const std::string_view caption =
            _text.Fill(L10n::T(wait == 0 ? "ui.auth.resend" : "ui.auth.resend_wait"), wait);
        if (UiSkin::FitButton(Column(row, 0, 2), caption, Button())) _flows.Start(_flows.DoResend(forReset));
    }
    if (Pressed(Column(row, 1, 2), "ui.common.back")) _flows.BackToLogin();
}

void SignInScreen::DrawSupportLine(Rect area) {
    const Rect line = Inside(area, 0, area.Height - 24, area.Width, 26);
    const Gui::Style style = LinkStyle().WithAlign(Gui::Anchor::MiddleCenter);
    // The text is drawn as a label, and the button over the same rectangle takes the press.
    UiSkin::FitLabel(line, _text.Fill(L10n::T("ui.auth.support_line"), SupportEmail), style, style.TextColor());
    if (Sound::Button(line)) Application::ComposeMail(SupportEmail);
}

void LoginScreen::DrawLogin(Rect area) {
    // Taken before the fields are drawn, so Enter submits the form whichever field is being
    // edited.
    if (Gui::TakeEnter()) _flows.Start(_flows.DoLogin());
    // Asked once, because the server field's shape and the Google button further down must agree
    // within a pass.
    const bool withGoogle = _flows.Google.GoogleAvailable();

    const Layout::Area layout(area);
    Layout::Label(L10n::T("ui.login.title"), Subtitle());
    Layout::Space(6);
    DrawEmailField("login.email");
    Layout::Space(6);
    DrawPasswordField();
    // Outside debug builds the server cannot be edited here, and _session.Server stays as it is.
    if (Application::Info().IsDebug) DrawServerField(withGoogle);
    Layout::Space(16);
    {
        const Layout::Row row;
        if (Sound::LayoutButton(L10n::T("ui.login.enter"), Button())) _flows.Start(_flows.DoLogin());
        if (Sound::LayoutButton(L10n::T("ui.login.register"), Button())) _flows.Start(_flows.DoRegister());
    }
    // This row appears only if Google sign-in is available; the server field above is then drawn
    // in its one-row form to make up for the height.
    if (withGoogle) {
        Layout::Space(6);
        if (DrawGoogleButton(ButtonRow())) _flows.Start(_flows.DoGoogleLogin());
    }
    DrawSupportLine(area);
}

void LoginScreen::DrawPasswordField() {
    const std::string& caption = L10n::T("ui.login.password");
    {
        const Layout::Row row;
        Layout::Label(caption, Small());
        // Pushes the link to the right end of the row, away from the caption.
        Layout::FlexibleSpace();
        if (Sound::LayoutButton(L10n::T("ui.auth.forgot_link"), LinkStyle())) _flows.OpenForgot();
    }
    // Reserved after the row's scope has closed, so the field gets a line of its own under the
    // caption.
    DrawPassword(FieldRow(), "login.password", _flows.Form.Password, caption);
}

// On one row the caption stands left of the field instead of above it, which saves a line.
void LoginScreen::DrawServerField(bool onOneRow) {
    const std::string& caption = L10n::T("ui.login.server");
    Layout::Space(onOneRow ? 10 : 14);
    if (!onOneRow) Layout::Label(caption, Small());

    const Rect row = FieldRow();
    // The caption takes 30 percent of the row but at most 120: a row of 300 splits into 90 and
    // 210, one of 500 into 120 and 380. In the other form it is 0 and the field fills the row.
    const float captionWidth = onOneRow ? std::min(0.3f * row.Width, 120.0f) : 0;
    if (onOneRow) UiSkin::FitLabel(Inside(row, 0, 0, captionWidth, row.Height), caption, Small(), CaptionColor);
    TextInput::Field(Inside(row, captionWidth, 0, row.Width - captionWidth, row.Height), "login.server",
                     _session.Server, ServerMaxLength, Field(), {.Type = KeyboardType::Url, .Label = caption});
}

void VerifyScreen::DrawVerify(Rect area) {
    // Enter and the confirm button start the same flow, so a change to one belongs in the other
    // too.
    if (Gui::TakeEnter()) _flows.Start(_flows.DoVerify());

    const Layout::Area layout(area);
    Layout::Label(L10n::T("ui.auth.verify_title"), Subtitle());
    Layout::Label(L10n::T("ui.auth.verify_info"), InfoStyle());
    DrawAddress(28);
    Layout::Space(8);
    DrawCodeField("verify.code");
    Layout::Space(14);
    if (Pressed(ButtonRow(), "ui.auth.confirm")) _flows.Start(_flows.DoVerify());
    Layout::Space(10);
    // False asks for the resend that belongs to verification; the reset screen passes true.
    DrawResendAndBack(false);
    DrawSupportLine(area);
}

void ForgotScreen::DrawForgot(Rect area) {
    if (Gui::TakeEnter()) _flows.Start(_flows.DoForgot());

    const Layout::Area layout(area);
    Layout::Label(L10n::T("ui.auth.forgot_title"), Subtitle());
    Layout::Label(L10n::T("ui.auth.forgot_info"), InfoStyle());
    Layout::Space(8);
    DrawEmailField("forgot.email");
    Layout::Space(16);
    // One reserved row is split between the two buttons; reserving twice would stack them.
    const Rect row = ButtonRow();
    if (Pressed(Column(row, 0, 2), "ui.auth.send_code")) _flows.Start(_flows.DoForgot());
    if (Pressed(Column(row, 1, 2), "ui.common.back")) _flows.BackToLogin();
    DrawSupportLine(area);
}

void ResetScreen::DrawReset(Rect area) {
    if (Gui::TakeEnter()) _flows.Start(_flows.DoReset());

    const Layout::Area layout(area);
    Layout::Label(L10n::T("ui.auth.reset_title"), Subtitle());
    DrawAddress(26);
    Layout::Space(4);
    DrawCodeField("reset.code");
    Layout::Space(8);
    // The code comes first and the new passwords follow, as DoReset is offered for the whole form
    // at once.
    DrawNewPasswords();
    Layout::Space(14);
    if (Pressed(ButtonRow(), "ui.auth.change_password")) _flows.Start(_flows.DoReset());
    Layout::Space(10);
    DrawResendAndBack(true);
    DrawSupportLine(area);
}

void ResetScreen::DrawNewPasswords() {
    // Captions and fields are two reserved rows cut into the same columns, so a caption stands
    // exactly above its field.
    const Rect captions = Layout::Reserve(26, Small());
    const Rect fields = FieldRow();
    const auto drawColumn = [&](int column, std::string_view id, std::string& value, std::string_view caption) {
        UiSkin::FitLabel(Column(captions, column, 2), caption, Small(), CaptionColor);
        DrawPassword(Column(fields, column, 2), id, value, caption);
    };
    drawColumn(0, "reset.password", _flows.Form.NewPassword, L10n::T("ui.auth.new_password"));
    // The repeated password goes into a form value of its own; this method does not compare the
    // two.
    drawColumn(1, "reset.password2", _flows.Form.NewPassword2, L10n::T("ui.auth.repeat_password"));
}

}  // namespace Tessaril::Client
