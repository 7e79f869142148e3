#pragma once

#include "client/world/entities/effect_catalog.h"
#include "platform/scene/sprite_renderer.h"

namespace Tessaril::Client {

/// Plays an effect's frames once, and destroys itself.
class EffectView : public Component {
public:
    /// It keeps its distance to `follow`, which may be null, for as long as that exists.
    static EffectView& Play(EffectPtr info, Vec3 position, SceneObject* follow, float angleDegrees, float delay);

    void StepFrame() override;

private:
    EffectPtr _info;
    SpriteRenderer* _renderer = nullptr;
    float _start = 0;
    Handle<SceneObject> _follow;
    Vec3 _offset;
};

/// Flies an effect's first frames to a target that may move, plays the others there, and destroys itself.
class ProjectileView : public Component {
public:
    static constexpr int FlightFrames = 4;
    /// Of a basic attack's projectile.
    static constexpr float Scale = 0.6f;
    /// Also how long each frame of the flight is shown.
    static constexpr float SecondsPerTile = 0.06f;
    static constexpr float ImpactSeconds = 0.3f;

    /// `lift` is added to both ends of the flight.
    static ProjectileView& Fire(EffectPtr info, Vec3 from, SceneObject& target, Vec3 lift, float scale);

    void StepFrame() override;

private:
    EffectPtr _info;
    SpriteRenderer* _renderer = nullptr;
    Vec3 _from;
    Vec3 _to;
    Vec3 _lift;
    Handle<SceneObject> _target;
    float _start = 0;
    float _flight = 0;
};

}  // namespace Tessaril::Client
