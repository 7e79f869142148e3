#include "client/world/controls/path_search.h"

#include <array>
#include <cstdint>

namespace Tessaril::Client::PathSearch {
namespace {

/// The tiles that a search may enter, in a square around its start.
class OpenTiles {
public:
    explicit OpenTiles(Position start) : _start(start) {}

    bool IsOpen(Position tile) const { return Covers(tile) && !_closed[IndexOf(tile)]; }

    void Close(Position tile) {
        if (Covers(tile)) _closed[IndexOf(tile)] = true;
    }

private:
    static constexpr int Side = 2 * Radius + 1;

    bool Covers(Position tile) const { return _start.DistanceTo(tile) <= Radius; }
    std::size_t IndexOf(Position tile) const {
        const int index = (tile.Y - _start.Y + Radius) * Side + (tile.X - _start.X + Radius);
        return static_cast<std::size_t>(index);
    }

    Position _start;
    std::array<bool, std::size_t{Side} * Side> _closed{};
};

/// A reached tile, as an offset from the start, and the first step of the way there.
struct Reached {
    std::int8_t Dx = 0;
    std::int8_t Dy = 0;
    Direction FirstStep = Direction::North;
};

}  // namespace

std::optional<Direction> NextStepTo(const WorldState& state, Position goal) {
    const Position start = state.SelfTile;
    OpenTiles open(start);
    open.Close(start);
    for (const EntityView* entity : state.Entities) {
        if (entity->Tile != goal && !state.IsSelf(*entity)) open.Close(entity->Tile);
    }

    // The limit is tested between tiles, so the neighbours of the last one may pass it.
    std::array<Reached, MaxTiles + AllDirections.size()> queue;
    std::size_t count = 1;
    for (std::size_t head = 0; head < count && count < MaxTiles; ++head) {
        const Position from{start.X + queue[head].Dx, start.Y + queue[head].Dy, start.Z};
        for (const Direction direction : AllDirections) {
            const Position next = from.Step(direction);
            if (!open.IsOpen(next) || !state.Grid.CanStep(from, direction)) continue;

            const Direction firstStep = head == 0 ? direction : queue[head].FirstStep;
            if (next == goal) return firstStep;
            open.Close(next);
            queue[count++] = {static_cast<std::int8_t>(next.X - start.X), static_cast<std::int8_t>(next.Y - start.Y),
                              firstStep};
        }
    }
    return std::nullopt;
}

}  // namespace Tessaril::Client::PathSearch
