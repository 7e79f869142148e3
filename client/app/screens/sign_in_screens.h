/*
 * Declares the sign-in screens. SignInScreen supplies the shared rows as protected methods, and
 * the four screens derived from it each add one public method that draws the whole screen from
 * them.
 */
#pragma once

#include <string_view>

#include "client/app/screens/account_screen.h"

namespace Tessaril::Client {

/// The rows that the sign-in, verification and password screens have in common.
class SignInScreen : public AccountScreen {
public:
    static constexpr std::string_view SupportEmail = "support@tessaril.example";

    using AccountScreen::AccountScreen;

protected:
    // The id names the text field; the screens pass different ones, such as "login.email" and
    // "forgot.email".
    void DrawEmailField(std::string_view id);
    /// Where the code was sent.
    void DrawAddress(float height);
    void DrawCodeField(std::string_view id);
    // forReset is handed on to the resend flow: true from the password reset, false from the
    // verification.
    void DrawResendAndBack(bool forReset);
    void DrawSupportLine(Rect area);
};

class LoginScreen : public SignInScreen {
public:
    using SignInScreen::SignInScreen;
    void DrawLogin(Rect area);

private:
    void DrawPasswordField();
    // onOneRow puts the caption beside the field instead of above it.
    void DrawServerField(bool onOneRow);
};

class VerifyScreen : public SignInScreen {
public:
    using SignInScreen::SignInScreen;
    void DrawVerify(Rect area);
};

class ForgotScreen : public SignInScreen {
public:
    using SignInScreen::SignInScreen;
    void DrawForgot(Rect area);
};

class ResetScreen : public SignInScreen {
public:
    using SignInScreen::SignInScreen;
    void DrawReset(Rect area);

private:
    void DrawNewPasswords();
};

}  // namespace Tessaril::Client
