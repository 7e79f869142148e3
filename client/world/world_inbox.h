#pragma once

#include <cstdint>

#include "base/event.h"
#include "client/world/controls/targeting.h"
#include "client/world/controls/walker.h"
#include "client/world/fight_timer.h"
#include "client/world/floating_texts.h"
#include "client/world/spell_effects.h"
#include "client/world/world_state.h"

namespace Tessaril::Client {

/// Applies the server's messages about the world.
class WorldInbox {
public:
    /// What the messages act on.
    struct Parts {
        WorldState& State;
        Client::Walker& Walker;
        Client::Targeting& Targeting;
        FightTimer& Fight;
        FloatingTexts& Floating;
        SpellEffects& Spells;
        Event<>& SelfDied;
    };

    explicit WorldInbox(Parts parts) : _world(parts) {}

    /// Each message is read whole before anything changes.
    void Handle(BodyView body);

private:
    void OnSpawn(const EntitySnapshot& snapshot);
    void OnDespawn(std::int64_t id);
    void OnMove(const EntityMovePayload& move);
    void OnMoveResult(const MoveResultPayload& result);
    void OnMark(const EntityMarkPayload& mark);
    void OnDamage(const DamagePayload& damage);
    void OnHeal(const HealPayload& heal);
    void OnEffect(const EffectPayload& effect);
    void OnDeath(EntityView& entity);
    void OnCorpseSpawn(const CorpseSnapshot& snapshot);

    Parts _world;
};

/// Rounded up and not clamped; 0 without a maximum.
int Percent(int hp, int maxHp);

}  // namespace Tessaril::Client
