/*
 * Holds the player's target and passes choices through SetTarget, which turns unsuitable ones into
 * none and tells the server only when the target differs. The nearest, cycling and casting methods
 * pick from the world's entities and end up there. When they find nobody to act on, they raise a
 * notice, except TargetNearest, which just returns false.
 */
#include "client/world/controls/targeting.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "client/kit/game_settings.h"
#include "shared/protocol/combat_messages.h"
#include "shared/protocol/spell_messages.h"

namespace Tessaril::Client {
namespace {

constexpr std::string_view NoTargetKey = "combat.no_target_in_range";
constexpr int TargetsInCycle = 12;

// A monster may be attacked in every mode, a player in Aggressive mode or, if marked with a skull,
// in Combat mode. Other kinds never qualify.
bool MayAttack(const EntityView& entity, CombatMode mode) {
    if (entity.Kind != EntityKind::Player) return entity.Kind == EntityKind::Monster;
    return mode == CombatMode::Aggressive || (mode == CombatMode::Combat && entity.Skull != Skull::None);
}

}  // namespace

EntityView* Targeting::LiveTarget() const {
    EntityView* target = Target();
    return target && target->IsAlive() ? target : nullptr;
}

void Targeting::SetTarget(EntityView* target) {
    if (target && (_state.IsSelf(*target) || target->Kind == EntityKind::Npc || target->Object().IsDestroyed())) {
        target = nullptr;
    }
    // Compared after the filtering, so picking an NPC with no target set sends nothing, while
    // doing so with one set drops it and sends id 0.
    if (target == Target()) return;
    _target = target;
    _state.Send(CombatMessages::Attack(target ? target->Id : 0));
}

void Targeting::Forget(const EntityView& entity) {
    if (_target == &entity) _target = nullptr;
}

bool Targeting::TargetNearest(int maxRange, bool requireLineOfSight) {
    EntityView* nearest = BestOf(_state.Entities, [&](const EntityView& entity) -> std::optional<int> {
        if (!entity.IsLivingMonster() || !_state.IsNear(entity.Tile, maxRange)) return std::nullopt;
        if (requireLineOfSight && !_state.InRangeOf(entity.Tile, maxRange)) return std::nullopt;
        return _state.SelfTile.DistanceTo(entity.Tile);
    });
    if (nearest) SetTarget(nearest);
    return nearest != nullptr;
}

void Targeting::FindTarget(int range) {
    // With auto-target on the player will walk there, so neither range nor sight matter.
    const bool found = GameSettings::AutoTarget() ? TargetNearest(Anywhere, false) : TargetNearest(range, true);
    if (!found) _notice.Raise(NoTargetKey);
}

std::span<EntityView* const> Targeting::NearbyTargets(CombatMode mode, int max) {
    _nearby.clear();
    for (EntityView* entity : _state.Entities) {
        if (!_state.IsSelf(*entity) && entity->IsAlive() && MayAttack(*entity, mode)) _nearby.push_back(entity);
    }
    const std::size_t count = std::min(_nearby.size(), Saturate<std::size_t>(max));
    // Only the part that is returned needs sorting. The id breaks ties in distance, so that the
    // order doesn't depend on the entity list and cycling passes through equals steadily.
    std::ranges::partial_sort(
        _nearby, _nearby.begin() + static_cast<std::ptrdiff_t>(count), {},
        [this](const EntityView* entity) { return std::pair(_state.SelfTile.DistanceTo(entity->Tile), entity->Id); });
    return std::span(_nearby).first(count);
}

void Targeting::CycleTarget(CombatMode mode) {
    const auto targets = NearbyTargets(mode, TargetsInCycle);
    if (targets.empty()) {
        _notice.Raise(NoTargetKey);
        return;
    }
    // With three in the list, the second leads to the third and the third back to the first.
    // Having no target, or one outside the list, also starts from the nearest.
    auto next = std::ranges::find(targets, Target());
    if (next != targets.end()) ++next;
    SetTarget(next == targets.end() ? targets.front() : *next);
}

bool Targeting::CastOnTarget(std::string_view spellId, int range) {
    // A dead target is cleared before the search. Otherwise a search without result would leave it
    // in place, and the cast below would go out at it.
    if (!LiveTarget()) {
        SetTarget(nullptr);
        FindTarget(range);
    }
    const EntityView* target = Target();
    // FindTarget has already raised the notice.
    if (!target) return false;

    const bool inRange = _state.InRangeOf(target->Tile, range);
    if (!inRange && !GameSettings::AutoTarget()) {
        _notice.Raise("combat.target_out_of_range");
        return false;
    }
    // With auto-target on, the cast is sent even from out of range, and the true returned tells
    // the caller that walking remains.
    _state.Send(SpellMessages::CastSpell(spellId, target->Id));
    return !inRange;
}

}  // namespace Tessaril::Client
