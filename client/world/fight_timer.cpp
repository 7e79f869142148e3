/*
 * Keeps the moments of the last fight and of the last one against a player, and works out the time
 * left when asked, so nothing has to count down.
 */
#include "client/world/fight_timer.h"

#include <algorithm>

#include "platform/app/time.h"

namespace Tessaril::Client {
namespace {

constexpr double FightSeconds = 15;
constexpr double PvpSeconds = 60;

}  // namespace

void FightTimer::NoteFight(std::int64_t sourceId, std::int64_t targetId) {
    const bool dealt = sourceId == _state.Self->Id;
    const bool taken = targetId == _state.Self->Id;
    if (!dealt && !taken) return;

    _lastFightAt = Time::Now();
    // A blow to oneself counts as taken, not as dealt.
    if (!taken) _hitsDealt = SaturatingAdd(_hitsDealt, 1);
    const EntityView* other = _state.Entities.Find(dealt ? targetId : sourceId);
    if (other && other->Kind == EntityKind::Player) _lastPvpAt = Time::Now();
}

void FightTimer::SetFightLeft(int seconds) {
    // Back-dates the fight: with 10 seconds left of 15, it began 5 seconds ago.
    _lastFightAt = std::max(_lastFightAt, Time::Now() + (seconds - FightSeconds));
}

FightTime FightTimer::FightLeft() const {
    const double now = Time::Now();
    const double pvp = _lastPvpAt + PvpSeconds - now;
    const double left = std::max(_lastFightAt + FightSeconds - now, pvp);
    return left > 0 ? FightTime{CeilToInt(left), pvp > 0} : FightTime{};
}

}  // namespace Tessaril::Client
