/*
 * Plays effects as scene objects that remove themselves at the end. Both views store a start time
 * and work out each frame from the clock, so a slow frame skips pictures instead of stretching the
 * animation. They share `ShowOnce`, whose false result is the signal to destroy the object.
 */
#include "client/world/entities/effect_view.h"

#include <algorithm>
#include <span>
#include <utility>

#include "client/world/map/sorting_order.h"
#include "platform/app/time.h"

namespace Tessaril::Client {
namespace {

constexpr float ShortestFlightSeconds = 0.12f;

/// Shows the frame for a `progress` from 0 up to 1. False when the animation is over.
bool ShowOnce(SpriteRenderer& renderer, std::span<const Sprite> frames, float progress) {
    if (progress >= 1 || frames.empty()) return false;
    // With 4 frames a progress of 0.6 gives 2.4, so frame 2 is shown. The `min` keeps an index
    // rounded up to the frame count inside the list.
    const auto index = Saturate<std::size_t>(progress * static_cast<float>(frames.size()));
    renderer.Sprite = frames[std::min(index, frames.size() - 1)];
    return true;
}

}  // namespace

EffectView& EffectView::Play(EffectPtr info, Vec3 position, SceneObject* follow, float angleDegrees, float delay) {
    // The name needs `info`, so it is built before the pointer is moved into the view.
    SceneObject& object = Scene::Create("efeito " + info->Id, position);
    object.LocalRotation = angleDegrees;

    auto& view = object.Add<EffectView>();
    view._info = std::move(info);
    view._follow = follow;
    if (follow) view._offset = position - follow->Position();
    view._renderer = &object.Add<SpriteRenderer>(Sprite{}, SortingOrder::Effects);
    view._renderer->Enabled = false;
    // A delay puts the start in the future; until then the progress is negative and `StepFrame`
    // leaves the renderer disabled.
    view._start = Time::Now() + delay;
    return view;
}

void EffectView::StepFrame() {
    if (_follow) Object().SetPosition(_follow->Position() + _offset);

    const float progress = (Time::Now() - _start) / _info->Duration;
    if (progress < 0) return;
    _renderer->Enabled = true;
    if (!ShowOnce(*_renderer, _info->Frames, progress)) Object().Destroy();
}

ProjectileView& ProjectileView::Fire(EffectPtr info, Vec3 from, SceneObject& target, Vec3 lift, float scale) {
    SceneObject& object = Scene::Create("projétil " + info->Id, from + lift);
    object.LocalScale = scale;

    auto& view = object.Add<ProjectileView>();
    view._info = std::move(info);
    view._target = target;
    view._lift = lift;
    view._from = from + lift;
    view._to = target.Position() + lift;
    view._start = Time::Now();
    view._renderer = &object.Add<SpriteRenderer>(Sprite{}, SortingOrder::Effects);

    const Vec2 way = (view._to - view._from).XY();
    // A target 5 tiles away is reached in 0.3 s, while one tile would take 0.06 s and is raised to
    // 0.12. The time stays fixed even if the target moves.
    view._flight = std::max(ShortestFlightSeconds, way.Length() * SecondsPerTile);
    if (view._info->Rotate) object.LocalRotation = way.Degrees();
    return view;
}

void ProjectileView::StepFrame() {
    // The end follows the target; once the target is gone, the last known place remains the
    // destination.
    if (_target) _to = _target->Position() + _lift;

    const std::span<const Sprite> frames = _info->Frames;
    // Of 10 frames, 0 to 3 loop in flight and 4 to 9 play on impact. With 4 or fewer none are left
    // for the impact, and the object goes as soon as it lands.
    const std::size_t flightFrames = std::min<std::size_t>(frames.size(), FlightFrames);
    const float age = Time::Now() - _start;
    if (age < _flight && flightFrames > 0) {
        Object().SetPosition(Lerp(_from, _to, age / _flight));
        _renderer->Sprite = frames[Saturate<std::size_t>(age / SecondsPerTile) % flightFrames];
        return;
    }

    Object().SetPosition(_to);
    Object().LocalRotation = 0;
    if (!ShowOnce(*_renderer, frames.subspan(flightFrames), (age - _flight) / ImpactSeconds)) Object().Destroy();
}

}  // namespace Tessaril::Client
