#pragma once

#include <optional>

#include "client/world/controls/targeting.h"
#include "client/world/controls/walker.h"
#include "client/world/world_state.h"

namespace Tessaril::Client {

/// Where the player walks when not steering. In order of precedence: into a spell's range, to an exit, to a corpse, and
/// with auto-target on into reach of the target.
class WalkGoals {
public:
    /// How long the player keeps walking towards a spell's target.
    static constexpr float ApproachSeconds = 5;

    WalkGoals(const WorldState& state, Walker& walker, const Targeting& targeting)
        : _state(state), _walker(walker), _targeting(targeting) {}

    void ApproachTarget(int spellRange);
    void GoToExit(Position tile);
    /// Loots at once when the corpse is within reach.
    void GoLoot(CorpseView& corpse);
    void Clear();

    /// Tries at most one step.
    void Step(CombatMode mode, int attackRange);

private:
    bool ApproachingForSpell();
    void StepTowardExit(Position exit);
    void StepTowardCorpse(const CorpseView& corpse);
    void StepTowardTarget(CombatMode mode, int attackRange);
    bool TryLoot(const CorpseView& corpse);

    const WorldState& _state;
    Walker& _walker;
    const Targeting& _targeting;

    Handle<CorpseView> _lootGoal;
    std::optional<Position> _exitGoal;
    int _approachRange = 0;
    std::optional<float> _approachUntil;
};

}  // namespace Tessaril::Client
