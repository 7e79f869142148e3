/*
 * Declares the screen for a new character: DrawCreate places the preview, the form and the
 * buttons, using the private methods.
 */
#pragma once

#include "client/app/screens/account_screen.h"

namespace Tessaril::Client {

class CreateScreen : public AccountScreen {
public:
    using AccountScreen::AccountScreen;
    void DrawCreate(Rect area);

private:
    void DrawFigure(Rect box) const;
    void DrawForm(Rect area);
    void DrawClassChoice(float buttonWidth);
};

}  // namespace Tessaril::Client
