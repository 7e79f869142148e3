#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/world/world_view.h"
#include "tests/client/world/sent_frames.h"
#include "tests/support/test_app.h"

namespace Tessaril::Testing {

inline constexpr std::int64_t SelfId = 1;

// Tiles of "lunaris". The road between them, row 547, is clear.
inline constexpr Shared::Position TownSquare{410, 547};
inline constexpr Shared::Position OutsideTheGate{440, 547};

/// A warrior who walks four tiles a second.
Shared::EntitySnapshot PlayerAt(std::int64_t id, Shared::Position tile);
Shared::EntitySnapshot WolfAt(std::int64_t id, Shared::Position tile);
Shared::EntitySnapshot PriestAt(std::int64_t id, Shared::Position tile);
Shared::CorpseSnapshot CorpseAt(std::int64_t id, Shared::Position tile, bool hasLoot = true);

/// A world view with a camera, and the test for its server. Needs a running `TestApp` that outlives it.
///
///     TestWorld world;
///     world.Enter(TownSquare);
///     world.Spawn(WolfAt(2, {412, 547}));
///     world->AttackButton();
///     EXPECT_EQ(world.TakeSent(), Frames{CombatMessages::Attack(2)});
class TestWorld {
public:
    TestWorld() = default;
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    /// Leaves the world it was in, and enters a shipped map as `PlayerAt(SelfId, tile)`.
    Client::WorldView& Enter(Shared::Position tile, std::string_view mapId = "lunaris");
    /// The same on a map without pictures, made in no time. In `rows`, '@' is the player, '#' a wall and 'X' an exit;
    /// all else is open ground, as is the rest of its 128 x 128 tiles.
    Client::WorldView& EnterSketch(const std::vector<std::string>& rows);
    void Leave();

    Client::WorldView& operator*() const { return *_view; }
    Client::WorldView* operator->() const { return &*_view; }

    /// Delivers a server's message.
    void Receive(const Shared::Frame& frame) const { _view->Handle(frame.Body()); }
    Client::EntityView& Spawn(const Shared::EntitySnapshot& entity) const;
    Client::CorpseView& Spawn(const Shared::CorpseSnapshot& corpse) const;

    /// From now on every step is accepted at the end of its frame, and is not among the frames sent.
    void AcceptSteps() { _acceptsSteps = true; }

    /// What the world sent since the last call.
    Frames TakeSent() { return std::exchange(_sent, {}); }
    /// The keys of its notices since the last call.
    std::vector<std::string> TakeNotices() { return std::exchange(_notices, {}); }

    /// The middle of a tile in pixels from the top left, as `TestApp::Tap` takes it.
    static Base::Vec2 OnScreen(Shared::Position tile);

private:
    class Server;

    void Prepare();
    Shared::SendFunction Sender();
    Client::WorldView& Adopt(Client::WorldView& view);

    Platform::Handle<Client::WorldView> _view;
    Server* _server = nullptr;
    bool _acceptsSteps = false;
    Frames _sent;
    std::vector<std::string> _notices;
};

}  // namespace Tessaril::Testing
