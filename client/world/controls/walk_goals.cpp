/*
 * Keeps a spell approach with a deadline, an exit tile and a corpse as goals, and has Step follow
 * the first that holds, or else the attack target. Goals are dropped during Step once reached,
 * expired or blocked. Only the exit uses a path search; the others let the walker pick the
 * neighbouring tile that brings it closer.
 */
#include "client/world/controls/walk_goals.h"

#include "client/kit/game_settings.h"
#include "client/world/controls/loot_reach.h"
#include "client/world/controls/path_search.h"
#include "platform/app/time.h"

namespace Tessaril::Client {

void WalkGoals::ApproachTarget(int spellRange) {
    _approachRange = spellRange;
    _approachUntil = Time::Now() + ApproachSeconds;
    // An exit goal stays and is taken up again when the approach ends.
    _lootGoal = nullptr;
}

void WalkGoals::GoToExit(Position tile) {
    _exitGoal = tile;
    _lootGoal = nullptr;
}

void WalkGoals::GoLoot(CorpseView& corpse) {
    // Set before TryLoot, which clears it again if the corpse is already within reach.
    _lootGoal = corpse;
    TryLoot(corpse);
}

void WalkGoals::Clear() {
    _lootGoal = nullptr;
    _exitGoal.reset();
    _approachUntil.reset();
}

void WalkGoals::Step(CombatMode mode, int attackRange) {
    if (ApproachingForSpell()) {
        // ApproachingForSpell has just seen a live target, so Target is not null here.
        _walker.StepToward(_targeting.Target()->Tile);
    } else if (_exitGoal) {
        StepTowardExit(*_exitGoal);
    } else if (const CorpseView* corpse = Present(_lootGoal)) {
        StepTowardCorpse(*corpse);
    } else {
        StepTowardTarget(mode, attackRange);
    }
}

bool WalkGoals::ApproachingForSpell() {
    if (!_approachUntil) return false;
    const EntityView* target = _targeting.LiveTarget();
    // Once the approach ends, the same call to Step goes on to the next goal.
    if (Time::Now() > *_approachUntil || !target || _state.InRangeOf(target->Tile, _approachRange)) {
        _approachUntil.reset();
    }
    return _approachUntil.has_value();
}

void WalkGoals::StepTowardExit(Position exit) {
    // Searched afresh for each step, so the path follows entities that move. Arriving and finding
    // no way both drop the goal.
    if (const auto step = _state.SelfTile == exit ? std::nullopt : PathSearch::NextStepTo(_state, exit)) {
        _walker.TryStep(*step);
    } else {
        _exitGoal.reset();
    }
}

void WalkGoals::StepTowardCorpse(const CorpseView& corpse) {
    // The corpse is given up only when no neighbouring tile leads closer, not while the walker
    // waits out its last step.
    if (!TryLoot(corpse) && !_walker.StepToward(corpse.Tile)) _lootGoal = nullptr;
}

void WalkGoals::StepTowardTarget(CombatMode mode, int attackRange) {
    const EntityView* target = _targeting.LiveTarget();
    if (!target || !GameSettings::AutoTarget()) return;
    const bool hostile = target->Kind == EntityKind::Monster || mode != CombatMode::Peaceful;
    if (hostile && _state.SelfTile.DistanceTo(target->Tile) > attackRange) _walker.StepToward(target->Tile);
}

bool WalkGoals::TryLoot(const CorpseView& corpse) {
    if (!Loot::CanReach(_state, corpse)) return false;
    Loot::Request(_state, corpse);
    _lootGoal = nullptr;
    return true;
}

}  // namespace Tessaril::Client
