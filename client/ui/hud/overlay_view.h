#pragma once

#include "client/kit/skin_textures.h"
#include "client/ui/common/window_text.h"
#include "client/world/controls/pointers.h"
#include "platform/gui/draw.h"
#include "platform/scene/camera.h"

namespace Tessaril::Client {

/// One bold, centred line that may stick out of its rectangle.
inline Gui::Style TagText(int fontSize) {
    return BoldText(fontSize, Gui::Anchor::MiddleCenter).WithWrap(false).WithClip(false);
}

/// The screen as what is anchored to the world sees it: pixels from the top left.
struct OverlayView {
    const Camera& Lens;
    float Scale;  ///< Of the interface.
    float PixelsPerTile = Lens.PixelsPerUnit();

    /// Where a world point shows, `lift` tiles further north.
    Vec2 ToScreen(Vec3 world, float lift = 0) const { return FromTop(Lens.WorldToScreen(world + Vec3(0, lift, 0))); }

    /// The name-tag style, `points` high at interface scale 1.
    Gui::Style Tag(float points) const { return TagText(RoundToInt(points * Scale)); }
};

inline void DrawDot(Vec2 center, float size, Color color) {
    Gui::DrawTexture(Rect::Around(center, size, size), UiSkin::Circle(), color);
}

}  // namespace Tessaril::Client
