#pragma once

#include "client/ui/hud/name_labels.h"

namespace Tessaril::Client {

/// What is drawn in screen pixels right over the world: the target's brackets, exit markers, name labels, floating
/// texts, spells in flight and the joystick.
class WorldOverlay {
public:
    void Draw(const WorldView& world, const OverlayView& view);

private:
    NameLabels _labels;
};

}  // namespace Tessaril::Client
