#pragma once

#include "client/app/screens/account_screen.h"

namespace Tessaril::Client {

/// The check, the download, or why the app cannot go on.
class UpdateScreen : public AccountScreen {
public:
    using AccountScreen::AccountScreen;
    void DrawUpdate(Rect area);

private:
    void DrawProgress(Rect area, const ContentUpdater& updater);
};

}  // namespace Tessaril::Client
