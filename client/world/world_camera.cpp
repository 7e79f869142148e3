/*
 * Fits the main camera to the screen height and puts player and camera on the same whole-pixel
 * point. WorldView calls it at creation and in every late frame.
 */
#include "client/world/world_camera.h"

#include <algorithm>

#include "client/world/map/map_view.h"
#include "platform/app/screen.h"
#include "platform/scene/camera.h"

namespace Tessaril::Client {
namespace {

/// The screen height at which a sprite's pixel is one of the screen's.
constexpr float UnscaledHeight = 480;
constexpr float CameraZ = -10;

}  // namespace

void SnapCamera(SceneObject& player) {
    Camera* camera = Camera::Main();
    if (!camera) return;

    const auto height = static_cast<float>(Screen::Height());
    // A height of 1080 gives 2.25, so scale 2. The minimum of 1 keeps a very low screen from
    // rounding to 0 and dividing by it below.
    const float pixelsPerUnit = MapView::TileSize * std::max(1.0f, RoundHalfEven(height / UnscaledHeight));
    camera->OrthographicSize = height / (2 * pixelsPerUnit);
    camera->Background = OutsideColor;

    const Vec3 at = player.Position();
    const Vec2 snapped = Vec2{RoundHalfEven(at.X * pixelsPerUnit), RoundHalfEven(at.Y * pixelsPerUnit)} / pixelsPerUnit;
    player.SetPosition({snapped, at.Z});
    camera->Object().SetPosition({snapped, CameraZ});
}

}  // namespace Tessaril::Client
