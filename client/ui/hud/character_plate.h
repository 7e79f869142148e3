#pragma once

#include "base/text_fill.h"
#include "client/ui/hud/hud_pass.h"

namespace Tessaril::Client {

class Notices;

/// The top left corner: portrait, level, marks, health, mana, experience and gold.
class CharacterPlate {
public:
    /// A tap on the experience bar toasts its figures.
    void Draw(const HudPass& hud, Notices& notices);

private:
    void DrawBars(const PlayerState& player);
    void DrawGold(const HudPass& hud);

    Text::Buffer _text;
};

}  // namespace Tessaril::Client
