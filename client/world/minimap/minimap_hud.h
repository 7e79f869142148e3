#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/geometry.h"
#include "base/text_fill.h"
#include "platform/gui/style.h"

namespace Tessaril::Shared {
struct QuestView;
}

namespace Tessaril::Client {

class FogOfWar;
class WorldView;

/// The minimap in the corner of the screen, and the world map window that a tap on it opens.
class MinimapHud {
public:
    static constexpr float PanelWidth = 200;
    static constexpr float PanelHeight = 254;

    bool BigOpen = false;
    /// Not owned. Without a fog, everything counts as explored.
    FogOfWar* Fog = nullptr;
    /// Not owned. For the icons over the NPCs that a quest leads to.
    const std::vector<QuestView>* Quests = nullptr;
    /// A tile of the ground floor to mark.
    std::optional<Vec2Int> Pin;

    /// From 0, the closest, to 2. A stored preference.
    int Zoom();
    void SetZoom(int zoom);
    /// The tiles that the corner shows at the present zoom.
    RectInt CornerView(RectInt bounds, Vec2Int player);

    /// `ui` is told each rectangle whose touches must not reach the world.
    void DrawCorner(Rect panel, const WorldView& world, const std::function<Rect(Rect)>& ui);
    void DrawBig(float width, float height, const WorldView& world, const Gui::Style& button);

private:
    void DrawSquare(Rect square, const WorldView& world);
    void DrawRunePlate(Rect plate, const WorldView& world);
    /// As large as fits, in the middle of `room`.
    void DrawWholeMap(Rect room, const WorldView& world) const;

    std::optional<int> _zoom;
    Text::Buffer _text;
};

}  // namespace Tessaril::Client
