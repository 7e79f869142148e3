#pragma once

#include <cstdint>
#include <limits>

#include "client/world/world_state.h"

namespace Tessaril::Client {

/// How long the player still counts as fighting.
struct FightTime {
    int Seconds = 0;
    bool Pvp = false;  ///< Against another player.

    bool operator==(const FightTime&) const = default;
};

/// Follows the server's fight lock from the damage that the player deals and takes.
class FightTimer {
public:
    explicit FightTimer(const WorldState& state) : _state(state) {}

    void NoteFight(std::int64_t sourceId, std::int64_t targetId);

    /// Never shortens the timer.
    void SetFightLeft(int seconds);
    FightTime FightLeft() const;

    int HitsDealt() const { return _hitsDealt; }

private:
    const WorldState& _state;
    // Doubles, so that the sums are exact: rounded up, a stray last bit would show as a whole second.
    double _lastFightAt = std::numeric_limits<float>::lowest();
    double _lastPvpAt = std::numeric_limits<float>::lowest();
    int _hitsDealt = 0;
};

}  // namespace Tessaril::Client
