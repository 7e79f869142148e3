#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "client/ui/common/ui_function.h"
#include "shared/world/position.h"

namespace Tessaril::Client {

/// The hints that a new character sees, one at a time, until each thing has been done once.
class Tutorial {
public:
    /// In the order in which hints are chosen.
    enum class Step : std::uint8_t { Move, Potion, Attack, Loot, Spell, Bag };
    static constexpr std::size_t StepCount = 6;

    /// Takes up the progress stored under the preference `key`; nothing when that is the current one.
    void Begin(std::string_view key, int level);
    /// Forgets the character, and the tile it was last seen on.
    void Reset();

    bool Active() const { return _active; }
    /// True of every step while inactive.
    bool IsDone(Step step) const;
    void Complete(Step step);
    void SkipAll();

    /// Counts the player's changes of tile, which complete `Move`.
    void SeeTile(Position tile);

    // Said afresh for every frame: where each step's control is, and whether its hint fits the moment.
    void Anchor(Step step, Rect rect);
    /// Leaves an anchor that this frame already has.
    void AnchorFirst(Step step, Rect rect);
    void Want(Step step, bool condition);

    /// Before any other control of the pass: the link lies over buttons, which would take its presses.
    void HandleSkipLink();
    void Draw(float width, float height, bool blocked, const UiFunction& ui);

private:
    bool CanShow(Step step) const;
    void ChooseStep();
    void DrawHint(Step step, float width, float height, const UiFunction& ui);
    void Save() const;

    std::optional<std::string> _key;
    bool _active = false;
    std::vector<Step> _done;  ///< In the order in which they were done.
    std::array<std::optional<Rect>, StepCount> _anchors;
    std::bitset<StepCount> _wanted;
    std::optional<Step> _showing;
    float _shownAt = 0;
    std::optional<Rect> _skipLink;  ///< Where the last pass showed it.
    std::optional<Position> _lastTile;
    int _tileChanges = 0;
};

}  // namespace Tessaril::Client
