#pragma once

#include <optional>
#include <vector>

#include "base/event.h"
#include "client/ui/hud/battle_list.h"
#include "client/ui/hud/character_plate.h"
#include "client/ui/hud/combat_mode_button.h"
#include "client/ui/hud/dev_panel.h"
#include "client/ui/hud/hud_hooks.h"  // IWYU pragma: export
#include "client/ui/hud/item_windows.h"
#include "client/ui/hud/target_frame.h"
#include "client/ui/hud/world_overlay.h"
#include "client/world/controls/target_aim.h"
#include "platform/scene/handle.h"

namespace Tessaril::Client {

/// Everything that is drawn over the world while playing, and the actions that its controls share with the keyboard.
/// Outside a world it draws and does nothing.
class GameHud {
public:
    /// From here on it also answers the events window's requests to show a place or the quests.
    GameHud(const PlayerState& player, Panels& panels, Notices& notices, HudHooks hooks);
    GameHud(const GameHud&) = delete;
    GameHud& operator=(const GameHud&) = delete;

    /// For each new world view. It also refreshes the attack range.
    void EnterWorld(WorldView& world);
    /// May be called from a hook, in the middle of `DrawHud`.
    void LeaveWorld();

    /// Once a frame: the presses and drags on the attack button and the spell slots.
    void UpdateAim();
    /// After the inventory or the player info changed.
    void RefreshAttackRange();

    // Each does nothing when the slot or the backpack holds nothing fit.
    void CastSlot(int slot);
    void UsePotion();
    void UseManaPotion() const;
    /// Unless the same key loots a corpse instead.
    void UseFoodUnlessLooting() const;

    // In screen pixels. `scale` is the interface scale.
    void DrawWorldOverlay(float scale);
    void DrawAim(float scale) const;

    /// In virtual units: the display, every open window, the banner and the toasts. While `reconnecting` the world
    /// takes no input.
    void DrawHud(float width, float height, bool reconnecting);

private:
    void WireEvents();
    void Cast(const SpellInfo& spell);
    Rect Ui(Rect rect);

    void DrawControls(const HudPass& hud);
    /// Every window and dialogue; in an input pass from the top down.
    void DrawWindows(const HudPass& hud);
    void DrawNotices(const HudPass& hud);

    const PlayerState& _player;
    Panels& _panels;
    Notices& _notices;
    HudHooks _hooks;
    std::vector<Subscription> _subscriptions;

    Handle<WorldView> _world;
    /// Of the last pass.
    float _scale = 1;
    /// What the display covered in the last layout pass, in screen pixels.
    std::vector<Rect> _uiRects;
    UiFunction _ui = [this](Rect rect) { return Ui(rect); };
    Gui::Style _button;
    std::optional<Gui::Style> _counts;

    TargetAim _aim;
    WorldOverlay _overlay;
    CharacterPlate _plate;
    CombatModeButton _combatMode;
    BattleList _battleList;
    ItemWindows _itemWindows;
    TargetFrame _targetFrame;
    DevPanel _devPanel;
};

}  // namespace Tessaril::Client
