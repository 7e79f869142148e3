#pragma once

#include <vector>

#include "client/world/map/map_data.h"
#include "platform/scene/sprite_renderer.h"

namespace Tessaril::Client {

class EntityView;

/// Livens a map up: its glows pulse, and under the "luar" ambience dust and fireflies fill the view and every monster
/// has an aura.
class AmbientFx : public Component {
public:
    static constexpr int MoteCount = 70;
    static constexpr int FireflyCount = 30;

    void Init(const MapData& map);

    void StepFrame() override;
    void OnRemoved() override;

private:
    struct Glow {
        SpriteRenderer* Renderer;
        float Phase;
        float Speed;
        float Base;
    };

    /// How long a kind of particle lives, in seconds.
    struct Lifespan {
        float Shortest;
        float Longest;
        float HeadStart;  ///< At most so much of the first life is over, so that they don't all fade in together.
        float Fade;
    };

    struct Particle {
        SpriteRenderer* Renderer;
        Vec2 Pos;
        Vec2 Vel;
        float Born = -100;
        float Life = 0;
        float Phase = 0;

        /// Begins a new life somewhere in `view`, if this one is over or has drifted out.
        bool Renew(float now, Rect view, const Lifespan& span);
        void Show(float now, Color color, const Lifespan& span) const;
    };

    /// It hangs under its monster, and goes with it.
    struct Aura {
        Handle<EntityView> Monster;
        Handle<SpriteRenderer> Renderer;
    };

    void StepMotes(float now, float delta, Rect view);
    void StepFireflies(float now, float delta, Rect view);
    void FindMonsters();
    void StepAuras(float now);

    bool _luar = false;
    std::vector<Glow> _glows;
    std::vector<Particle> _motes;
    std::vector<Particle> _flies;
    std::vector<Aura> _auras;
    float _nextScan = 0;
};

}  // namespace Tessaril::Client
