/*
 * Builds the view of the current map, ties its events to notices, sounds and server messages, and
 * takes it all down again. `Enter` goes through `Show`, which leaves the old world before creating
 * the new one, so a map that fails to load ends with no view. The minimap only borrows the fog
 * owned here.
 */
#include "client/app/live_world.h"

#include "client/app/backdrop.h"
#include "client/content/l10n.h"
#include "client/kit/sound.h"
#include "client/ui/hud/game_hud.h"
#include "client/ui/notices.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/map/map_view.h"
#include "client/world/world_view.h"
#include "shared/protocol/npc_messages.h"

namespace Tessaril::Client {
namespace {

constexpr float MapChangeFadeSeconds = 0.7f;

}  // namespace

WorldView* LiveWorld::View() const {
    return _view.Get();
}

void LiveWorld::Enter(std::string_view mapId, const EntitySnapshot& self, std::string_view server) {
    // Has to run before `Show` replaces the view whose map is compared. A first entry, or entering
    // the same map again after a reconnection, has neither fade nor portal sound.
    if (_view && _view->MapId() != mapId) {
        _links.Notices.StartFade(MapChangeFadeSeconds);
        Sound::Play("portal", 0.8f, 0);
    }

    WorldView& world = Show(mapId, self);
    CollectionPanel::RestoreOutfit(self.Sprite, _links.Send);
    world.SelfDied.Add([this] { _links.Notices.ShowDeath(); });
    world.Notice.Add([this](std::string_view key) {
        _links.Notices.Toast(L10n::T(key));
        Sound::Play("notice", 0.7f, 0);
    });
    world.NpcTapped.Add([this](std::int64_t npcId) { _links.Send(NpcMessages::Talk(npcId)); });

    _links.Panels.Minimap.Fog = &_fog.emplace(FogOfWar::For(server, world.Self().Name, world.Map()));
}

WorldView& LiveWorld::Show(std::string_view mapId, const EntitySnapshot& self) {
    _links.Backdrop.Destroy();
    Leave();

    WorldView& world = WorldView::Create(mapId, self, _links.Send);
    _view = world;
    world.Mode = _links.Player.Pvp().Mode;
    _links.Hud.EnterWorld(world);
    return world;
}

void LiveWorld::Leave() {
    _links.Hud.LeaveWorld();
    if (_view) _view->Object().Destroy();
    _view = nullptr;

    // The minimap's pointer is cleared before the fog it points to is destroyed.
    if (_fog) _fog->Dispose();
    _links.Panels.Minimap.Fog = nullptr;
    _fog.reset();
}

void LiveWorld::SaveFog() {
    if (_fog) _fog->Save();
}

void LiveWorld::UpdateMusic() const {
    if (!_view) {
        Sound::SetListener(std::nullopt);
        Sound::TitleMusic();
        return;
    }
    const Position tile = _view->Self().Tile;
    Sound::SetListener(tile);
    Sound::WorldMusic(_view->MapId(), _view->Map().AreaAt(tile.X, tile.Y));
}

}  // namespace Tessaril::Client
