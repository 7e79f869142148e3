#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/content/l10n.h"
#include "client/kit/game_settings.h"
#include "client/ui/hud/game_hud.h"
#include "client/ui/notices.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "tests/client/ui/hud/hud_places.h"
#include "tests/client/ui/window_test_fixture.h"
#include "tests/client/world/test_world.h"

namespace Tessaril::Testing {

/// The whole display over a real world view, with the test for the server. The player is a mage of level 12 with two
/// spells and a few supplies, on open ground at `Start`.
class HudFixture : public WindowFixture {
protected:
    static constexpr Shared::Position Start{20, 20};

    explicit HudFixture(AppOptions options = {});

    /// Quits, and comes back to the same place with nothing but what was stored.
    void RestartGame();
    /// Moves to a shipped map, which unlike the open ground has a minimap.
    void Travel(Shared::Position tile);

    /// Spawns it that many tiles from the player, and runs a frame.
    Client::EntityView& Spawn(Shared::EntitySnapshot (*make)(std::int64_t, Shared::Position), std::int64_t id, int dx,
                              int dy);
    Shared::Position Near(int dx, int dy) const;

    /// What the world sent, and then what the display did, since the last call.
    Frames Sent();
    bool ShowsKey(std::string_view key) const { return CountKey(key) > 0; }

    /// The frame that uses the first backpack item of that kind.
    Shared::Frame Use(std::string_view defId) const;

    TestWorld World;
    Client::PlayerState Player;
    Client::Notices Notices;
    std::optional<Client::Panels> Panels;
    std::optional<Client::GameHud> Hud;
    bool Reconnecting = false;
    /// The hooks that the pause menu called: "support", "switch" or "logout". The last two leave the world.
    std::vector<std::string> Asked;

private:
    void Begin();
    void Draw();
    void Leave(std::string how);
};

}  // namespace Tessaril::Testing
