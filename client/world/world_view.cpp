/*
 * Ties one stay on a map together: it builds the scene, spawns the player, and each frame turns
 * input into steps, targets and goals. Server messages reach the same state through the inbox.
 * StepFrame handles input and StepLateFrame then sets roofs and camera.
 */
#include "client/world/world_view.h"

#include <algorithm>
#include <utility>

#include "client/world/controls/loot_reach.h"
#include "client/world/controls/picking.h"
#include "client/world/controls/pointers.h"
#include "client/world/map/map_view.h"
#include "client/world/world_camera.h"
#include "platform/input/input.h"

namespace Tessaril::Client {

WorldView& WorldView::Create(std::string_view mapId, const EntitySnapshot& self, SendFunction send) {
    SceneObject& root = Scene::Create("World");
    // The map is loaded under the root, so on any failure the root is destroyed before the error
    // goes on to the caller.
    try {
        return CreateOn(root, MapView::Load(mapId, self.Position.Z, &root), self, std::move(send));
    } catch (...) {
        root.Destroy();
        throw;
    }
}

WorldView& WorldView::CreateOn(SceneObject& root, MapView& map, const EntitySnapshot& self, SendFunction send) {
    auto& world = root.Add<WorldView>(root, map, std::move(send));
    world._walker.SetSpeed(self.TilesPerSecond);
    // The constructor leaves `Self` null; this spawn sets it, and nothing may call Self() earlier.
    SnapCamera(world._state.Spawn(self, true).Object());
    return world;
}

WorldView::WorldView(SceneObject& root, MapView& map, SendFunction send)
    : _map(map), _state{.Grid = map.Grid(), .Send = std::move(send), .Root = root} {
    // The callback keeps `this`, so the view must not move in memory.
    Input.BlockStart = [this](Vec2 screenPos) { return BlocksJoystick(screenPos); };
}

const std::string& WorldView::MapId() const {
    return _map.MapId();
}

bool WorldView::MonsterNear(int range) const {
    return std::ranges::any_of(_state.Entities, [&](const EntityView* entity) {
        return entity->IsLivingMonster() && _state.IsNear(entity->Tile, range);
    });
}

void WorldView::Cast(std::string_view spellId, int range, bool needsTarget) {
    range = std::max(1, range);
    if (!needsTarget) {
        // Target id 0 means no target, as it does in the server's spell reports.
        _state.Send(SpellMessages::CastSpell(spellId, 0));
    } else if (_targeting.CastOnTarget(spellId, range)) {
        _goals.ApproachTarget(range);
    }
}

void WorldView::LootNearby() {
    if (CorpseView* corpse = Loot::NearestCorpseWithLoot(_state)) {
        _goals.GoLoot(*corpse);
    } else {
        Notice.Raise("loot.nothing_around");
    }
}

bool WorldView::HasLootNearby() const {
    return Loot::NearestCorpseWithLoot(_state) != nullptr;
}

int WorldView::CorpsesWithLootNear(int radius) const {
    return Loot::CorpsesWithLootNear(_state, radius);
}

void WorldView::StepFrame() {
    // Expiry comes before the input check, so texts and lines still run out while input is
    // blocked. Goals are paused then, not cleared.
    _floating.DropExpired();
    _spells.DropExpired();
    if (InputBlocked) {
        Input.ReleaseIfLifted();
        return;
    }

    if (const auto tap = TapPoint(); tap && !IsOverUi(*tap)) HandleTap(*tap);
    if (Input.KeyboardEnabled) HandleShortcuts();

    // A direction held by hand cancels any goal, even one set by a tap or key earlier in this
    // frame.
    if (const auto direction = Input.Read()) {
        _goals.Clear();
        _walker.TryStep(*direction);
    } else {
        _goals.Step(Mode, AttackRange);
    }
}

void WorldView::StepLateFrame() {
    _map.UpdateRoofs(_state.SelfTile);
    SnapCamera(Self().Object());
}

bool WorldView::IsOverUi(Vec2 screenPos) const {
    return IsInside(UiRects, screenPos);
}

bool WorldView::BlocksJoystick(Vec2 screenPos) const {
    if (IsOverUi(screenPos)) return true;
    // In a crowded town there would be nowhere to put a thumb if players blocked it too.
    const EntityView* entity = Picking::EntityAtScreen(_state, screenPos);
    return entity && (entity->Kind == EntityKind::Monster || entity->Kind == EntityKind::Npc);
}

void WorldView::HandleTap(Vec2 screenPos) {
    // The order settles overlaps: an entity standing on a corpse or an exit takes the tap.
    if (EntityView* entity = Picking::EntityAtScreen(_state, screenPos)) {
        if (entity->Kind == EntityKind::Npc) {
            NpcTapped.Raise(entity->Id);
        } else {
            SetTarget(entity);
        }
    } else if (CorpseView* corpse = Picking::CorpseAtScreen(_state, screenPos)) {
        _goals.GoLoot(*corpse);
    } else if (const auto exit = Picking::ExitAtScreen(_map.Exits(), _state.SelfTile, screenPos)) {
        _goals.GoToExit(*exit);
    }
}

void WorldView::HandleShortcuts() {
    using Platform::Input::KeyDown;
    // The keys are tested one by one, so with Tab and Escape in the same frame Escape comes last
    // and the target is cleared.
    if (KeyDown(Key::E)) LootNearby();
    if (KeyDown(Key::Space)) _targeting.TargetNearest(Targeting::Anywhere, false);
    if (KeyDown(Key::Tab)) CycleTarget();
    if (KeyDown(Key::Escape)) SetTarget(nullptr);
}

}  // namespace Tessaril::Client
