/*
 * Loads one map and moves the main camera slowly from side to side over it. `Update` loads on the
 * first call, or after `Destroy`, and then pans from the time of loading.
 */
#include "client/app/backdrop.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "client/world/map/map_view.h"
#include "platform/app/screen.h"
#include "platform/app/time.h"
#include "platform/scene/camera.h"

namespace Tessaril::Client {
namespace {

constexpr std::string_view MapId = "lunaris";
/// Each this many pixels of screen height add a step of zoom.
constexpr float HeightPerZoom = 384;
/// Radians per second: there and back takes three minutes.
constexpr float PanSpeed = 0.035f;

}  // namespace

void Backdrop::Update() {
    if (!_map && !_failed) Load();
    if (_map) Pan();
}

void Backdrop::Destroy() {
    if (_map) _map->Object().Destroy();
    _map = nullptr;
}

void Backdrop::Load() {
    try {
        _map = MapView::Load(MapId);
        _start = Time::Now();
    } catch (const std::exception& error) {
        // Stays set, so a failure is logged once and not tried again each frame.
        _failed = true;
        Log::Warning("[Tessaril] Fundo da tela de entrada indisponível: {}", error.what());
    }
}

void Backdrop::Pan() const {
    Camera* camera = Camera::Main();
    if (camera == nullptr) return;

    const auto screenHeight = static_cast<float>(Screen::Height());
    // Whole steps only: a height of 1080 gives 2.81, rounded to 3. The orthographic size is half
    // the visible height in tiles.
    const int zoom = std::max(1, RoundToInt(screenHeight / HeightPerZoom));
    const auto pixelsPerUnit = static_cast<float>(zoom * MapView::TileSize);
    camera->OrthographicSize = screenHeight / (2 * pixelsPerUnit);

    const RectInt tiles = _map->Bounds();
    const Rect map(tiles.X, tiles.Y, tiles.Width, tiles.Height);
    const float halfWidth = camera->OrthographicSize * camera->Aspect();
    const float left = map.X + halfWidth;
    // On a map narrower than the view both ends coincide, and the camera stands still.
    const float right = std::max(left, map.X + map.Width - halfWidth);
    // Starts at 0, reaches 1 after about 90 seconds and returns by 180, slowing down at both ends.
    const float progress = 0.5f - std::cos((Time::Now() - _start) * PanSpeed) * 0.5f;

    // On whole pixels, or the tiles would shimmer.
    const auto snap = [pixelsPerUnit](float units) { return RoundHalfEven(units * pixelsPerUnit) / pixelsPerUnit; };
    camera->Object().SetPosition({snap(Lerp(left, right, progress)), snap(-(map.Y + map.Height / 2)), -10});
}

}  // namespace Tessaril::Client
