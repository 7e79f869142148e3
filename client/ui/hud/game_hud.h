#pragma once

#include <functional>
#include <memory>

#include "platform/scene/handle.h"
#include "shared/protocol/frame.h"

namespace Tessaril::Client {

class Notices;
class PlayerState;
class WorldView;
struct Panels;
struct SpellInfo;

/// What the heads-up display asks of the application. The pause menu has closed before any of its three is called.
struct HudHooks {
    SendFunction Send;
    std::function<void()> OpenSupport;
    std::function<void()> SwitchCharacter;
    std::function<void()> Logout;
};

/// Everything that is drawn over the world while playing, and the actions that its controls share with the keyboard.
/// Outside a world it draws and does nothing.
class GameHud {
public:
    /// From here on it also answers the events window's requests to show a place or the quests.
    GameHud(PlayerState& player, Panels& panels, Notices& notices, HudHooks hooks);
    GameHud(const GameHud&) = delete;
    GameHud& operator=(const GameHud&) = delete;
    ~GameHud();

    /// For each new world view. It also refreshes the attack range.
    void EnterWorld(WorldView& world);
    /// May be called from a hook, in the middle of `DrawHud`.
    void LeaveWorld();

    /// Once a frame: the presses and drags on the attack button and the spell slots.
    void UpdateAim();
    /// After the inventory or the player info changed.
    void RefreshAttackRange();

    /// Each does nothing when the slot or the backpack holds nothing fit.
    void CastSlot(int slot);
    void UsePotion();
    void UseManaPotion();
    void UseFood();

    // In screen pixels. `scale` is the interface scale.
    void DrawWorldOverlay(float scale);
    void DrawAim(float scale);

    /// In virtual units: the display, every open window, the banner and the toasts. While `reconnecting` the world
    /// takes no input.
    void DrawHud(float width, float height, bool reconnecting);
};

}  // namespace Tessaril::Client
