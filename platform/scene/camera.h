#pragma once

#include "base/color.h"
#include "base/geometry.h"
#include "platform/scene/scene.h"

namespace Tessaril::Platform {

/// An orthographic view that fills the screen, centred on its object, over a solid background.
class Camera : public Component {
public:
    static constexpr bool Stepped = false;

    /// Half the visible height, in world units.
    float OrthographicSize = 5;
    Color Background{0, 0, 0, 1};

    Camera();
    ~Camera() override;

    /// The camera the scene is drawn with: the oldest there is. Null when there is none.
    static Camera* Main();

    /// Screen width over screen height.
    float Aspect() const;
    float PixelsPerUnit() const;

    /// Screen points are pixels from the bottom-left corner.
    Vec2 WorldToScreen(Vec3 world) const;
    /// The result lies in the plane z = 0.
    Vec3 ScreenToWorld(Vec2 screen) const;
};

}  // namespace Tessaril::Platform
