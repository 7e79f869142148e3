#pragma once

#include <string_view>

#include "base/geometry.h"
#include "base/text_fill.h"
#include "platform/gui/style.h"
#include "shared/protocol/progression_messages.h"

namespace Tessaril::Client {

/// The character sheet: attributes, the basic attack and skills. A tap on a row explains it.
class CharacterPanel {
public:
    /// `sheet` is null until the first one arrives.
    void Draw(const CharacterSheet* sheet, float width, float height, const Gui::Style& button);

    bool Open = false;

private:
    /// Returns the top of the space under the rows.
    float DrawAttributes(Rect window, const CharacterSheet& sheet);
    void DrawAttack(Vec2 origin, const CharacterSheet& sheet);
    void DrawSkills(Rect window, const CharacterSheet& sheet);
    void DrawExplanation(Rect box);
    /// Draws the row's background and follows a press on it. Returns the colour for its name.
    Color SelectableRow(Rect row, std::string_view key, bool highlighted);

    std::string_view _selected;  ///< The text key of an attribute or a skill; empty for none.
    Text::Buffer _text;
    std::string _attack;
};

}  // namespace Tessaril::Client
