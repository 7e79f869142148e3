#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/content/spell_info.h"
#include "client/world/controls/pointers.h"
#include "client/world/entities/entity_view.h"

namespace Tessaril::Client {

class WorldView;

/// Works the attack button and the spell buttons: a tap acts at once, and a drag aims at a creature near the player,
/// which the release then targets.
///
/// Screen rectangles are pixels from the top-left corner.
class TargetAim {
public:
    // Pixels at interface scale 1.
    /// A drag longer than this aims.
    static constexpr float DragStart = 40;
    /// An aim that finds nobody and ends this near the button is still a tap.
    static constexpr float TapSlack = 75;
    /// From the button's centre, for the full range.
    static constexpr float FullDrag = 170;

    /// How near the aim point a candidate must stand, in tiles.
    static constexpr float PickRadius = 2.5f;

    using AttackTap = std::function<void()>;
    using Cast = std::function<void(const SpellInfo&)>;

    /// Releasing here aborts the aim. The heads-up display sets it.
    Rect CancelScreen;

    // While drawing the buttons, in the interface's current units. Only a repaint counts.
    void RegisterAttack(Rect guiRect);
    /// `spell` must last, as those of the catalogue do.
    void RegisterSpell(Rect guiRect, const SpellInfo& spell);

    /// Once a frame. An aimed release makes the candidate the target before it calls `cast`.
    void Update(WorldView& world, float uiScale, bool blocked, const AttackTap& attackTap, const Cast& cast);

    /// Ends any press without acting.
    void Reset();

    /// Null stands for the attack button.
    bool IsHeld(const SpellInfo* spell) const;

    bool Aiming() const { return _aiming; }
    /// Whom a release would target, or null.
    EntityView* Candidate() const;
    Vec3 AimPoint() const { return _aimPoint; }
    /// Of the pressed action, in tiles.
    int Range() const { return _range; }
    bool OverCancel() const { return _overCancel; }
    Color Tint() const;

private:
    struct Button {
        Rect Screen{};
        const SpellInfo* Spell = nullptr;
    };

    void Register(Rect guiRect, const SpellInfo* spell);
    void TryPress(const Pointer& pointer);
    void Drag(WorldView& world, float uiScale, Vec2 position);
    void UpdateAim(WorldView& world, float uiScale);
    bool IsTap(float uiScale) const;
    void Release(WorldView& world, float uiScale, const AttackTap& attackTap, const Cast& cast);

    std::vector<Button> _buttons;
    int _registerFrame = -1;

    std::optional<Button> _pressed;
    int _finger = 0;
    Vec2 _start;
    Vec2 _current;

    bool _aiming = false;
    Handle<EntityView> _candidate;
    Vec3 _aimPoint;
    int _range = 1;
    bool _overCancel = false;
};

}  // namespace Tessaril::Client
