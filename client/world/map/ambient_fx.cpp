/*
 * Creates the glows and particles once, in `Init`, and afterwards only moves and tints them each
 * frame; a particle whose life is over is placed anew instead of being replaced. Auras come later,
 * from a repeated scan for monsters, and hang under the monsters' own objects, so they are held by
 * handles that can go null. The pulses are worked out from game time and a phase of their own.
 */
#include "client/world/map/ambient_fx.h"

#include <algorithm>

#include "base/random.h"
#include "client/kit/paint.h"
#include "client/world/entities/entity_view.h"
#include "client/world/map/sorting_order.h"
#include "platform/app/run_state.h"
#include "platform/app/time.h"

namespace Tessaril::Client {
namespace {

constexpr float GlowScale = 2.2f;
constexpr float ScanSeconds = 0.5f;

Color32 SoftLight(Vec2 offset, float /*center*/) {
    // Squared, so that the light falls off softly: halfway to the edge it is 0.25 of full, an
    // alpha of 63. The corners, beyond the radius, clamp to 0.
    const float nearness = Clamp01(1 - (offset / (Tileset::TileSize / 2.0f)).Length());
    return {255, 255, 255, Truncated(nearness * nearness * 255)};
}

struct Sprites {
    static Sprite Centered(Texture texture) {
        return Sprite::Whole(std::move(texture), Pivot::Center, Tileset::TileSize);
    }

    Sprite Soft = Centered(PaintAroundCenter(Tileset::TileSize, Filter::Bilinear, SoftLight));
    Sprite Dot = Centered(Texture(Image(2, 2, {255, 255, 255, 255})));
};

float Between(float low, float high) {
    return Random::Global().Range(low, high);
}

Vec2 InUnitDisc() {
    const float angle = Between(0, 2 * Pi);
    // The square root spreads the points evenly over the area. Without it half of them would fall
    // within half the radius, which is a quarter of the disc.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Between(0, 1));
}

/// Invisible until a step colours it.
SpriteRenderer& NewRenderer(SceneObject& object, const Sprite& sprite, float scale, int order) {
    object.LocalScale = scale;
    auto& renderer = object.Add<SpriteRenderer>(sprite, order);
    renderer.Tint.A = 0;
    return renderer;
}

}  // namespace

bool AmbientFx::Particle::Renew(float now, Rect view, const Lifespan& span) {
    // The initial `Born` and `Life` fail this test, so the first step gives each particle its
    // place.
    if (now - Born <= Life && view.Contains(Pos)) return false;
    Pos = {Between(view.X, view.Right()), Between(view.Y, view.Bottom())};
    // The head start may exceed the life drawn next, say 5.5 seconds of 5. `Show` then gives an
    // alpha of 0, and the next step renews the particle.
    Born = now - (Born < 0 ? Between(0, span.HeadStart) : 0);
    Life = Between(span.Shortest, span.Longest);
    Phase = Between(0, 10);
    return true;
}

void AmbientFx::Particle::Show(float now, Color color, const Lifespan& span) const {
    const float age = now - Born;
    // Fades in over the first `Fade` seconds and out over the last. With a fade of 1.2, an age of
    // 0.6 gives half the alpha.
    Renderer->Tint = color.WithAlpha(color.A * Clamp01(age / span.Fade) * Clamp01((Life - age) / span.Fade));
    Renderer->Object().SetPosition({Pos, 0});
}

void AmbientFx::Init(const MapData& map) {
    const Sprites& sprites = RunState<Sprites>();
    for (const MapGlow& glow : map.Glows) {
        if (glow.Floor != map.Floor) continue;
        // Map rows count downwards and the world's y upwards, hence the minus.
        SceneObject& object = Object().CreateChild("brilho", {glow.Center.X, -glow.Center.Y, 0});
        auto& renderer =
            NewRenderer(object, sprites.Soft, GlowScale * glow.Radius, SortingOrder::Glow(FloorToInt(glow.Center.Y)));
        renderer.Tint = glow.Color;
        // A phase and speed of its own keep each glow out of step with its neighbours.
        _glows.push_back({&renderer, Between(0, 2 * Pi), Between(1.4f, 2.4f), Between(0.5f, 0.65f)});
    }

    _luar = map.Ambient == "luar";
    if (!_luar) return;
    for (int i = 0; i < MoteCount; ++i) {
        _motes.push_back({&NewRenderer(Object().CreateChild("pó de luar"), sprites.Dot, 1.5f, SortingOrder::Air)});
    }
    for (int i = 0; i < FireflyCount; ++i) {
        _flies.push_back({&NewRenderer(Object().CreateChild("vagalume"), sprites.Soft, 0.45f, SortingOrder::Air)});
    }
}

void AmbientFx::StepFrame() {
    const float now = Time::Now();
    for (const Glow& glow : _glows) {
        // Swings between 0.1 and 1 times `Base`.
        glow.Renderer->Tint.A = glow.Base * (0.55f + 0.45f * std::sin(glow.Phase + glow.Speed * now));
    }

    const Camera* camera = Camera::Main();
    // Glows pulse on any map, so they are stepped before this return.
    if (!_luar || !camera) return;
    const float height = 2 * camera->OrthographicSize;
    // The margin of one unit lets particles appear and drift out beyond the screen's edge.
    const Rect view = Rect::Around(camera->Object().Position().XY(), height * camera->Aspect(), height).Inset(-1);
    StepMotes(now, Time::Delta(), view);
    StepFireflies(now, Time::Delta(), view);

    if (now >= _nextScan) {
        // The scan compares each entity with the auras, which is too much work for every frame. A
        // new monster may wait half a second for its aura.
        _nextScan = now + ScanSeconds;
        FindMonsters();
    }
    StepAuras(now);
}

void AmbientFx::StepMotes(float now, float delta, Rect view) {
    constexpr Lifespan Span{.Shortest = 5, .Longest = 9, .HeadStart = 6, .Fade = 1.2f};
    for (Particle& mote : _motes) {
        if (mote.Renew(now, view, Span)) mote.Vel = {Between(-0.05f, 0.05f), Between(0.12f, 0.3f)};
        const Vec2 sway(std::sin(0.9f * now + mote.Phase) * 0.08f, 0);
        // The sway goes into the step and not into `Vel`, where it would pile up.
        mote.Pos += (mote.Vel + sway) * delta;
        mote.Show(now, {0.9f, 0.95f, 1, 0.95f}, Span);
    }
}

void AmbientFx::StepFireflies(float now, float delta, Rect view) {
    constexpr Lifespan Span{.Shortest = 8, .Longest = 14, .HeadStart = 8, .Fade = 1.5f};
    constexpr float TopSpeed = 0.45f;
    for (Particle& fly : _flies) {
        if (fly.Renew(now, view, Span)) fly.Vel = InUnitDisc() * 0.4f;
        // Small random pushes make the path wander; the cap below keeps them from adding up to a
        // dash.
        fly.Vel += InUnitDisc() * (delta * 0.6f);
        if (fly.Vel.LengthSquared() > TopSpeed * TopSpeed) fly.Vel = fly.Vel.Normalized() * TopSpeed;
        fly.Pos += fly.Vel * delta;
        // Rests at 0.35 while the sine is negative, then swells up to 1.
        const float blink = std::max(0.0f, std::sin(2.3f * now + fly.Phase)) * 0.65f + 0.35f;
        fly.Show(now, {0.6f, 1, 0.88f, blink}, Span);
    }
}

void AmbientFx::FindMonsters() {
    Scene::ForEach<EntityView>([this](EntityView& entity) {
        const auto isItsAura = [&entity](const Aura& aura) { return aura.Monster.Get() == &entity; };
        if (entity.Kind != EntityKind::Monster || std::ranges::any_of(_auras, isItsAura)) return;
        SceneObject& object = entity.Object().CreateChild("aura", {0, 0.45f, 0});
        _auras.push_back({entity, NewRenderer(object, RunState<Sprites>().Soft, GlowScale, 0)});
    });
}

void AmbientFx::StepAuras(float now) {
    // Must come first: the loop below uses both handles without a test.
    std::erase_if(_auras, [](const Aura& aura) { return !aura.Monster || !aura.Renderer; });
    for (const auto& [monster, renderer] : _auras) {
        // The id shifts the pulse, so that monsters side by side don't throb together. The alpha
        // stays within 0.28 to 0.56.
        renderer->Tint = {0.7f, 1, 0.95f, 0.42f + 0.14f * std::sin(2.1f * now + static_cast<float>(monster->Id % 7))};
        // Set each frame, because a walking monster changes rows.
        renderer->SortingOrder = SortingOrder::UnderBody(monster->Tile.Y);
    }
}

void AmbientFx::OnRemoved() {
    // Auras are children of the monsters, not of this object, and would otherwise outlast it.
    for (const Aura& aura : _auras) {
        if (aura.Renderer) aura.Renderer->Object().Destroy();
    }
}

}  // namespace Tessaril::Client
