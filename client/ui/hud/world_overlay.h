#pragma once

#include "client/ui/hud/name_labels.h"

namespace Tessaril::Client {

struct SpellVisual;

/// Whether a spell visual swells where it starts, rather than flying there as a dot: a heal, an area, or one that
/// starts where it ends.
bool SwellsInPlace(const SpellVisual& visual);

/// What is drawn in screen pixels right over the world: the target's brackets, exit markers, name labels, floating
/// texts, spells in flight and the joystick.
class WorldOverlay {
public:
    void Draw(const WorldView& world, const OverlayView& view);

private:
    NameLabels _labels;
};

}  // namespace Tessaril::Client
