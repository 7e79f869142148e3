#pragma once

#include "client/app/screens/account_screen.h"

namespace Tessaril::Client {

/// The character list, and the confirmation of a deletion over it.
class CharactersScreen : public AccountScreen {
public:
    using AccountScreen::AccountScreen;
    void DrawCharacters(Rect area);

private:
    void DrawList(Rect view);
    void DrawCard(Rect row, const CharacterRecord& character);
    void DrawCardButtons(Rect row, const CharacterRecord& character);
    void DrawFooter(Rect row);

    void DrawDeleteDialog(Rect area, const CharacterRecord& target);
    /// Returns the height taken.
    float DrawDeleteWarnings(Vec2 origin, float width);

    const std::string& ClassName(const CharacterRecord& character);

    float _scroll = 0;
};

}  // namespace Tessaril::Client
