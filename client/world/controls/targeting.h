#pragma once

#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "client/world/world_state.h"

namespace Tessaril::Client {

/// Raised with the key of a text to show the player.
using NoticeEvent = Event<std::string_view>;

/// Chooses whom the player attacks, and tells the server of each change.
class Targeting {
public:
    /// A range that takes in the player's whole floor.
    static constexpr int Anywhere = std::numeric_limits<int>::max();

    Targeting(const WorldState& state, const NoticeEvent& notice) : _state(state), _notice(notice) {}

    EntityView* Target() const { return Present(_target); }
    /// The target while it has health left, else null.
    EntityView* LiveTarget() const;

    /// The player and NPCs count as nobody.
    void SetTarget(EntityView* target);
    /// Drops the target, if it is `entity`, without a word to the server.
    void Forget(const EntityView& entity);

    /// Targets the nearest living monster. False, leaving the target as it was, when there is none.
    bool TargetNearest(int maxRange, bool requireLineOfSight);
    /// Targets the nearest monster for an action of that range, or gives notice that there is none.
    void FindTarget(int range);

    /// Whom the player may attack, nearest first. Valid until the next call.
    std::span<EntityView* const> NearbyTargets(CombatMode mode, int max);
    void CycleTarget(CombatMode mode);

    /// Casts on the target, finding one if need be. True when the player must yet walk into range of it.
    bool CastOnTarget(std::string_view spellId, int range);

private:
    const WorldState& _state;
    const NoticeEvent& _notice;
    Handle<EntityView> _target;
    std::vector<EntityView*> _nearby;
};

}  // namespace Tessaril::Client
