#pragma once

#include <vector>

#include "base/geometry.h"

namespace Tessaril::Client {

class EntityView;
class WorldView;
struct OverlayView;

/// The names, skulls, speech bubbles and health bars over the creatures. In a crowd a name moves one line up or gives
/// way; the player's own is placed first, then the target's, then the nearest.
class NameLabels {
public:
    void Draw(const WorldView& world, const OverlayView& view);

private:
    struct Label {
        const EntityView* Entity = nullptr;
        // What it is sorted by.
        int Rank = 0;
        int Distance = 0;
        std::size_t Arrival = 0;

        Vec2 Anchor{};
        float BarHeight = 0;  ///< 0 without a bar.
        bool NameShown = false;
        float NameWidth = 0;
        float Lift = 0;
    };

    void Collect(const WorldView& world, const OverlayView& view);
    void PlaceNames(const OverlayView& view);
    static void DrawLabel(const Label& label, const OverlayView& view);

    // Kept only for their memory.
    std::vector<Label> _labels;
    std::vector<Rect> _placed;
};

}  // namespace Tessaril::Client
