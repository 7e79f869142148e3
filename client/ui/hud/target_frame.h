#pragma once

#include <cstdint>

#include "client/ui/hud/hud_pass.h"

namespace Tessaril::Client {

class EntityView;

/// The current target at the top of the screen, and for another player the buttons to invite, befriend or block them.
class TargetFrame {
public:
    void Draw(const HudPass& hud);

private:
    void DrawSocialButtons(const HudPass& hud, const EntityView& target, Rect frame);

    /// The player whose block waits for its second tap; 0 for none.
    std::int64_t _confirmBlock = 0;
};

}  // namespace Tessaril::Client
