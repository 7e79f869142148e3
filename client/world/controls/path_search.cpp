#include "client/world/controls/path_search.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Tessaril::Client::PathSearch {
namespace {

/// The tiles that a search may still enter, as cells of a square around its start. The square's rim is closed, so a
/// neighbour is tested with one addition and one read.
class Window {
public:
    explicit Window(Position start) : _start(start) {
        for (int row = 1; row < Side - 1; ++row) std::fill_n(&_open[Slot(row * Side + 1)], Side - 2, true);
    }

    /// How far apart the cells of two neighbours are.
    static int Stride(Direction direction) { return Offset(direction).Dy * Side + Offset(direction).Dx; }

    /// A cell of the rim for a tile that is out of reach.
    int CellOf(Position tile) const {
        if (_start.DistanceTo(tile) > Radius) return 0;
        return (tile.Y - _start.Y + Middle) * Side + (tile.X - _start.X + Middle);
    }

    Position TileOf(int cell) const {
        return {_start.X + cell % Side - Middle, _start.Y + cell / Side - Middle, _start.Z};
    }

    bool IsOpen(int cell) const { return _open[Slot(cell)]; }
    void Close(int cell) { _open[Slot(cell)] = false; }

private:
    static constexpr int Middle = Radius + 1;
    static constexpr int Side = 2 * Middle + 1;

    static std::size_t Slot(int cell) { return static_cast<std::size_t>(cell); }

    Position _start;
    std::array<bool, std::size_t{Side} * Side> _open{};
};

/// A cell, and the first step of the way there.
struct Reached {
    std::int16_t Cell = 0;
    Direction FirstStep = Direction::North;
};

}  // namespace

std::optional<Direction> NextStepTo(const WorldState& state, Position goal) {
    Window window(state.SelfTile);
    const int startCell = window.CellOf(state.SelfTile);
    const int goalCell = window.CellOf(goal);
    window.Close(startCell);
    for (const EntityView* entity : state.Entities) {
        if (entity->Tile != goal && !state.IsSelf(*entity)) window.Close(window.CellOf(entity->Tile));
    }

    std::array<int, AllDirections.size()> strides{};
    std::ranges::transform(AllDirections, strides.begin(), Window::Stride);

    // The limit is tested between tiles, so the neighbours of the last one may pass it.
    std::array<Reached, MaxTiles + AllDirections.size()> queue{Reached{static_cast<std::int16_t>(startCell)}};
    std::size_t count = 1;
    for (std::size_t head = 0; head < count && count < MaxTiles; ++head) {
        const Reached from = queue[head];
        for (std::size_t i = 0; i < AllDirections.size(); ++i) {
            const int next = from.Cell + strides[i];
            if (!window.IsOpen(next) || !state.Grid.CanStep(window.TileOf(from.Cell), AllDirections[i])) continue;

            const Direction firstStep = head == 0 ? AllDirections[i] : from.FirstStep;
            if (next == goalCell) return firstStep;
            window.Close(next);
            queue[count++] = {static_cast<std::int16_t>(next), firstStep};
        }
    }
    return std::nullopt;
}

}  // namespace Tessaril::Client::PathSearch
