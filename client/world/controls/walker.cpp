/*
 * Walks the player ahead of the server's answer. TakeStep sends a numbered move, applies it to
 * SelfTile at once and queues it, and Reconcile later matches the answer against that queue. A
 * mismatch empties the queue and snaps the player to the official tile. SelfTile is therefore a
 * prediction, and the checks for the next step start from it.
 */
#include "client/world/controls/walker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/kit/sound.h"
#include "platform/app/time.h"
#include "shared/world/movement_rules.h"

namespace Tessaril::Client {
namespace {

// For a step of 200 ms due at 1000, one taken at 1050 still makes the next due at 1200, while one
// taken at 1100 makes it 1300.
constexpr double CadenceSlackMs = 60;
constexpr int PauseAfterCorrectionMs = 100;
constexpr float StepVolume = 0.35f;
constexpr float StepPitchJitter = 0.08f;

/// The distance in steps, with a little of the straight-line distance to choose between equals.
float ScoreOf(Position tile, Position goal) {
    const auto dx = static_cast<float>(SaturatingSubtract(tile.X, goal.X));
    const auto dy = static_cast<float>(SaturatingSubtract(tile.Y, goal.Y));
    // A diagonal step counts as one, so the longer axis is the distance. An offset of (3, 1)
    // scores 3.01 and one of (3, 3) scores 3.018, so the straighter way wins.
    return std::max(std::abs(dx), std::abs(dy)) + 0.001f * (dx * dx + dy * dy);
}

}  // namespace

void Walker::TryStep(Direction direction) {
    const double now = Time::RealMs();
    // The queue limit bounds how far the prediction may run ahead of the server.
    if (_tilesPerSecond <= 0 || now < _nextStepAtMs || _pending.size() >= MovementRules::MaxQueuedSteps) return;

    if (IsFree(direction)) {
        TakeStep(direction, now);
    } else if (const auto slide = IsDiagonal(direction) ? SlideAxis(direction) : std::nullopt) {
        TakeStep(*slide, now);
    } else {
        _state.Self->Face(direction);
    }
}

bool Walker::IsFree(Direction direction) const {
    return _state.Grid.CanStep(_state.SelfTile, direction) && !_state.IsOccupied(_state.SelfTile.Step(direction));
}

std::optional<Direction> Walker::SlideAxis(Direction diagonal) const {
    using enum Direction;
    const auto [dx, dy] = Offset(diagonal);
    // Tile rows count downward, so a negative dy is north.
    Direction first = dy < 0 ? North : South;
    Direction second = dx < 0 ? West : East;
    // The axis that the player already faces goes first, which keeps a slide along a wall on its
    // course: facing East with NorthEast blocked, East is tried before North.
    if (_state.Self->Facing == East || _state.Self->Facing == West) std::swap(first, second);

    if (IsFree(first)) return first;
    if (IsFree(second)) return second;
    return std::nullopt;
}

void Walker::TakeStep(Direction direction, double nowMs) {
    const int durationMs = MovementRules::StepDurationMs(_tilesPerSecond, IsDiagonal(direction));
    // Wraps from 65535 to 0, which does no harm because answers are matched by equality within a
    // short queue.
    const std::uint16_t sequence = _nextSeq++;
    _state.Send(WorldMessages::Move(direction, sequence));

    // Moved before queueing, so that the entry holds the tile the step leads to, which Reconcile
    // compares.
    _state.SelfTile = _state.SelfTile.Step(direction);
    _pending.push_back({sequence, _state.SelfTile});
    // A step that is only slightly late keeps the cadence, so that walking doesn't stutter.
    _nextStepAtMs = (nowMs - _nextStepAtMs <= CadenceSlackMs ? _nextStepAtMs : nowMs) + durationMs;

    _state.Self->MoveTo(_state.SelfTile, direction, durationMs);
    Sound::Play(_leftFoot ? "step2" : "step1", StepVolume, StepPitchJitter);
    _leftFoot = !_leftFoot;
}

bool Walker::StepToward(Position goal) {
    std::optional<Direction> best;
    // Whole steps without the small extra, so a sidestep that comes no nearer never scores below
    // it and the player doesn't pace to and fro.
    auto lowest = static_cast<float>(_state.SelfTile.DistanceTo(goal));
    for (const Direction direction : AllDirections) {
        if (const float score = ScoreOf(_state.SelfTile.Step(direction), goal); score < lowest && IsFree(direction)) {
            lowest = score;
            best = direction;
        }
    }
    if (best) TryStep(*best);
    // True when there was a step to try, even if TryStep is still waiting for the last one to end.
    return best.has_value();
}

void Walker::MovedByServer(Position to, Direction direction, int durationMs) {
    RestartFrom(to, durationMs);
    _state.Self->MoveTo(to, direction, durationMs);
}

void Walker::Reconcile(std::uint16_t sequence, bool accepted, Position official) {
    const auto answered = std::ranges::find(_pending, sequence, &PendingStep::Sequence);
    const bool known = answered != _pending.end();
    // A number no longer queued, such as one from before a correction, can only be checked against
    // the present tile.
    const bool agrees = known ? accepted && answered->Tile == official : official == _state.SelfTile;
    // An answer settles the earlier steps too: with 7, 8 and 9 queued, one to 8 leaves 9. An
    // unknown number removes nothing.
    _pending.erase(_pending.begin(), known ? answered + 1 : answered);
    if (agrees) return;

    RestartFrom(official, PauseAfterCorrectionMs);
    _state.Self->Snap(official, _state.Self->Facing);
}

void Walker::RestartFrom(Position tile, int waitMs) {
    // Steps predicted from the old tile no longer apply, and their late answers will count as
    // unknown.
    _pending.clear();
    _state.SelfTile = tile;
    _nextStepAtMs = Time::RealMs() + waitMs;
}

}  // namespace Tessaril::Client
