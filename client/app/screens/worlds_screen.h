/*
 * Declares the account screen for choosing among worlds: DrawWorlds is the one public call, with
 * private helpers for a row and its parts.
 */
#pragma once

#include "client/app/screens/account_screen.h"

namespace Tessaril::Client {

class WorldsScreen : public AccountScreen {
public:
    using AccountScreen::AccountScreen;
    void DrawWorlds(Rect area);

private:
    void DrawWorld(Rect row, const WorldInfo& world);
    void DrawDetails(Rect row, const WorldInfo& world);
    void DrawPopulation(Rect rect, const WorldInfo& world);
    void DrawPing(Rect rect, int pingMs);

    float _scroll = 0;
};

}  // namespace Tessaril::Client
