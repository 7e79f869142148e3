#pragma once

#include <optional>
#include <string_view>

#include "client/world/minimap/fog_of_war.h"
#include "platform/scene/handle.h"
#include "shared/protocol/world_messages.h"

namespace Tessaril::Client {

class Backdrop;
class GameHud;
class Notices;
class PlayerState;
class WorldView;
struct Panels;

/// The world view and its fog of war between entering and leaving, tied to the interface and to the server.
class LiveWorld {
public:
    struct Links {
        const PlayerState& Player;
        Client::Panels& Panels;
        Client::Notices& Notices;
        GameHud& Hud;
        Client::Backdrop& Backdrop;
        SendFunction Send;
    };

    explicit LiveWorld(Links links) : _links(std::move(links)) {}

    /// Null outside the game.
    WorldView* View() const;

    /// Replaces any earlier world; `server` tells apart the fogs of characters of one name. Raises the map loader's
    /// error, and then there is no world.
    void Enter(std::string_view mapId, const EntitySnapshot& self, std::string_view server);
    /// Only the view, with nothing hidden and nothing said to the server. Raises likewise.
    WorldView& Show(std::string_view mapId, const EntitySnapshot& self);
    void Leave();

    void SaveFog();
    /// Once a frame: the music of the place, or the title's outside the game.
    void UpdateMusic() const;

private:
    Links _links;
    Handle<WorldView> _view;
    std::optional<FogOfWar> _fog;
};

}  // namespace Tessaril::Client
