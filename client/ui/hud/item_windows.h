#pragma once

#include "base/text_fill.h"
#include "client/ui/hud/hud_window.h"

namespace Tessaril::Client {

/// The two floating grids of items. A tap in the bag shows that item in the inventory; a tap in the loot that lies
/// around picks it up.
class ItemWindows {
public:
    void DrawBagWindow(const HudPass& hud);
    void DrawLootWindow(const HudPass& hud);

private:
    HudWindow _bag{2, "bag"};
    HudWindow _loot{3, "loot"};
    Text::Buffer _title;
};

}  // namespace Tessaril::Client
