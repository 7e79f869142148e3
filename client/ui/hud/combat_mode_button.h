#pragma once

#include "base/text_fill.h"
#include "client/ui/hud/hud_pass.h"

namespace Tessaril::Client {

/// Shows the mode of combat between players, and asks the server for the next one. Aggressive needs a confirmation.
class CombatModeButton {
public:
    void Draw(const HudPass& hud);

private:
    void Paint(const PlayerState& player);

    Text::Buffer _text;
};

}  // namespace Tessaril::Client
