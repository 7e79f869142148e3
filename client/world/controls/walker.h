#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/world/world_state.h"

namespace Tessaril::Client {

/// Moves the player without waiting for the server: each step is checked against the map, sent with a sequence number
/// and taken at once. An answer that disagrees snaps the player back.
class Walker {
public:
    explicit Walker(WorldState& state) : _state(state) {}

    /// At 0 or less the player stands still.
    void SetSpeed(double tilesPerSecond) { _tilesPerSecond = tilesPerSecond; }

    /// A blocked diagonal slides along the obstacle, and a step that cannot be taken only turns the player. Nothing
    /// happens while the last step lasts or too many are unanswered.
    void TryStep(Direction direction);

    /// Tries the step that comes nearest to `goal`. False when no free neighbour is nearer than where the player is.
    bool StepToward(Position goal);

    void MovedByServer(Position to, Direction direction, int durationMs);
    void Reconcile(std::uint16_t sequence, bool accepted, Position official);

private:
    struct PendingStep {
        std::uint16_t Sequence = 0;
        Position Tile{};
    };

    bool IsFree(Direction direction) const;
    std::optional<Direction> SlideAxis(Direction diagonal) const;
    void TakeStep(Direction direction, double nowMs);
    void RestartFrom(Position tile, int waitMs);

    WorldState& _state;
    std::vector<PendingStep> _pending;  ///< Oldest first.
    double _tilesPerSecond = 0;
    double _nextStepAtMs = 0;
    std::uint16_t _nextSeq = 1;
    bool _leftFoot = false;
};

}  // namespace Tessaril::Client
