#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/client/app/test_game.h"
#include "tests/client/ui/hud/hud_places.h"

namespace Tessaril::Testing {

/// A session of play, at 1280 x 720: everything is done by input, and judged by what the server makes of it.
class PlayFixture : public testing::Test {
protected:
    explicit PlayFixture(const AppOptions& app = {}, StandIn::Options server = {});

    StandIn::CharacterState State() const { return Game.Server.State(Game.CharacterId()); }
    /// Has the server move the player, and waits for the new world.
    void GoTo(Shared::Position tile);
    /// How many the client has in its backpack.
    int Carried(std::string_view itemId) const;

    /// Waits until the server has acted on all that the client has sent, and the client on its answers.
    void Settle();

    // Each of these settles.
    void Tap(Vec2 point);
    void TapText(std::string_view text);
    void TapKey(std::string_view key);
    void PressKey(Key key);
    void TapTile(Shared::Position tile);
    void TapEntity(std::int64_t id);
    void ChooseFromMenu(std::string_view key);
    /// Into the open chat.
    void Say(std::string_view line);

    TestGame Game;
};

}  // namespace Tessaril::Testing
