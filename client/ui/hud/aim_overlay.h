#pragma once

#include "base/fwd.h"

// What shows while the attack button or a spell is dragged to aim.
namespace Tessaril::Client {

class EntityView;
class TargetAim;
struct OverlayView;

/// In screen pixels: the ring of the range, the line from the player, and the creature that a release would target.
void DrawAimGuide(const TargetAim& aim, const EntityView& player, const OverlayView& view);

/// In virtual units: the place where a release aborts the aim, which it also tells `aim`.
void DrawAimCancel(TargetAim& aim, float width, float height);

}  // namespace Tessaril::Client
