/*
 * Lists the living cameras by age, so that when the oldest goes the next one becomes the main
 * camera, and maps points between world and screen. Both mappings pivot on the screen's centre and
 * use the same scale.
 */
#include "platform/scene/camera.h"

#include <vector>

#include "platform/app/run_state.h"
#include "platform/app/screen.h"

namespace Tessaril::Platform {
namespace {

struct Cameras {
    std::vector<Camera*> OldestFirst;
};

Vec2 ScreenCenter() {
    return {static_cast<float>(Screen::Width()) / 2, static_cast<float>(Screen::Height()) / 2};
}

}  // namespace

Camera::Camera() {
    RunState<Cameras>().OldestFirst.push_back(this);
}

Camera::~Camera() {
    std::erase(RunState<Cameras>().OldestFirst, this);
}

Camera* Camera::Main() {
    const auto& cameras = RunState<Cameras>().OldestFirst;
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::Aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

float Camera::PixelsPerUnit() const {
    // Half the screen height over half the visible height: 1080 pixels at size 5 give 540 / 5 =
    // 108. A size of zero or less falls back to 1.
    return OrthographicSize > 0 ? ScreenCenter().Y / OrthographicSize : 1;
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    return ScreenCenter() + (world - Object().Position()).XY() * PixelsPerUnit();
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    return {Object().Position().XY() + (screen - ScreenCenter()) / PixelsPerUnit(), 0};
}

}  // namespace Tessaril::Platform
