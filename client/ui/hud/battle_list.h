#pragma once

#include "base/text_fill.h"
#include "client/ui/hud/hud_window.h"

namespace Tessaril::Client {

/// The nearest creatures that may be attacked; a tap targets one. It takes the room that the controls under it leave.
class BattleList {
public:
    static constexpr int BattleWindowId = 1;

    void Draw(const HudPass& hud);

private:
    HudWindow _window{BattleWindowId, "battle"};
    Text::Buffer _title;
};

}  // namespace Tessaril::Client
