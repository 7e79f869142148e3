#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "client/world/controls/move_input.h"
#include "client/world/controls/targeting.h"
#include "client/world/controls/walk_goals.h"
#include "client/world/controls/walker.h"
#include "client/world/fight_timer.h"
#include "client/world/floating_texts.h"
#include "client/world/spell_effects.h"
#include "client/world/world_inbox.h"
#include "client/world/world_state.h"

namespace Tessaril::Client {

class MapView;

/// The live copy of the piece of the world that the server shows the player, with the player's own walking, targeting
/// and camera. It lasts for one stay on one map: to leave, destroy its scene object.
///
/// Pointers to entities and corpses are good for the frame; keep a `Handle` or the id for longer.
class WorldView : public Component {
public:
    NoticeEvent Notice;
    /// With the NPC's entity id.
    Event<std::int64_t> NpcTapped;
    Event<> SelfDied;

    MoveInput Input;
    /// What the interface covers, in pixels from the top left. Taps there do not reach the world.
    std::vector<Rect> UiRects;
    /// No taps, keys or walking while it is set.
    bool InputBlocked = false;
    /// Of the basic attack, in tiles.
    int AttackRange = 1;
    CombatMode Mode = CombatMode::Peaceful;

    /// Makes the scene object "World". Raises the map loader's error, and then leaves nothing behind.
    static WorldView& Create(std::string_view mapId, const EntitySnapshot& self, SendFunction send);
    /// The same on a map that already hangs under `root`.
    static WorldView& CreateOn(SceneObject& root, MapView& map, const EntitySnapshot& self, SendFunction send);

    /// For the scene's use: the player is not in it yet.
    WorldView(SceneObject& root, MapView& map, SendFunction send);

    /// Applies one server message; those that are not about the world are ignored. A malformed one raises the codec's
    /// error and changes nothing.
    void Handle(BodyView body) { _inbox.Handle(body); }

    void SetKeyboardBlocked(bool blocked) { Input.KeyboardEnabled = !blocked; }

    // What is there.

    MapView& Map() const { return _map; }
    const std::string& MapId() const;
    EntityView& Self() const { return *_state.Self; }
    const ViewTable<EntityView>& Entities() const { return _state.Entities; }
    const ViewTable<CorpseView>& Corpses() const { return _state.Corpses; }
    bool InSafeZone() const { return _state.Grid.IsSafe(_state.SelfTile); }
    /// Whether a living monster stands on the player's floor within `range`.
    bool MonsterNear(int range) const;

    // What the heads-up display draws over it.

    std::span<const FloatingText> Floating() const { return _floating.All(); }
    std::span<const SpellVisual> SpellVisuals() const { return _spells.Lines(); }
    void ShowXpGain(std::int64_t amount) { _floating.ShowXpGain(Self().WorldPosition(), amount); }

    // Fighting.

    /// Null when there is none.
    EntityView* Target() const { return _targeting.Target(); }
    bool HasLiveTarget() const { return _targeting.LiveTarget() != nullptr; }
    /// The player and NPCs count as nobody.
    void SetTarget(EntityView* target) { _targeting.SetTarget(target); }
    /// Targets the nearest monster.
    void AttackButton() { _targeting.FindTarget(AttackRange); }
    void CycleTarget() { _targeting.CycleTarget(Mode); }
    /// Whom the player may attack, nearest first. Valid until the next call of this or `CycleTarget`.
    std::span<EntityView* const> NearbyTargets(int max) { return _targeting.NearbyTargets(Mode, max); }
    /// A spell that needs a target finds one if there is none; with auto-target on, the player walks into range.
    void Cast(std::string_view spellId, int range, bool needsTarget);

    FightTime FightLeft() const { return _fight.FightLeft(); }
    /// Never shortens the timer.
    void SetFightLeft(int seconds) { _fight.SetFightLeft(seconds); }
    int HitsDealt() const { return _fight.HitsDealt(); }

    // Looting.

    /// Loots the nearest corpse that has loot, walking there if need be.
    void LootNearby();
    /// Whether `LootNearby` would find a corpse to loot.
    bool HasLootNearby() const;
    int CorpsesWithLootNear(int radius) const;

    void StepFrame() override;
    void StepLateFrame() override;

private:
    bool IsOverUi(Vec2 screenPos) const;
    bool BlocksJoystick(Vec2 screenPos) const;
    void HandleTap(Vec2 screenPos);
    void HandleShortcuts();

    MapView& _map;
    WorldState _state;
    Walker _walker{_state};
    Targeting _targeting{_state, Notice};
    WalkGoals _goals{_state, _walker, _targeting};
    FightTimer _fight{_state};
    FloatingTexts _floating;
    SpellEffects _spells{_state};
    WorldInbox _inbox{{_state, _walker, _targeting, _fight, _floating, _spells, SelfDied}};
};

}  // namespace Tessaril::Client
