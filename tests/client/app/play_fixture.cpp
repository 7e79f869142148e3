/*
 * Lets a test act as a player whose every tap or key press is finished before the next. These go
 * through Settle, which returns when the server has handled what was sent and the client has
 * caught up, so checks can follow directly.
 */
#include "tests/client/app/play_fixture.h"

#include <utility>

#include "client/content/l10n.h"
#include "shared/protocol/messages.h"
#include "tests/client/world/test_world.h"

namespace Tessaril::Testing {

using namespace Client;

PlayFixture::PlayFixture(const AppOptions& app, StandIn::Options server) : Game(app, std::move(server)) {}

void PlayFixture::GoTo(Position tile) {
    Game.Server.Place(Game.CharacterId(), tile);
    Game.Sync();
    Game.Frame();
}

// Adds up separate stacks, so 50 and 20 of an item give 70. It throws if no inventory has arrived
// yet.
int PlayFixture::Carried(std::string_view itemId) const {
    int count = 0;
    for (const ItemView& item : Game.Player().Inventory.value().Backpack) {
        if (item.DefId == itemId) count += item.Quantity;
    }
    return count;
}

// Messages keep their order, so the server has acted on all once a last one, which it ignores, has reached it.
void PlayFixture::Settle() {
    Game.Frame();
    // Counted first, so a repeated call waits for its own message and not an earlier one.
    const std::size_t before = Game.Server.Received(Opcode::DevCommand).size();
    Game.App().Connection().Send(Messages::DevCommand(""));
    Game.WaitForSent(Opcode::DevCommand, before + 1);
    Game.Sync();
}

void PlayFixture::Tap(Vec2 point) {
    Game.Tap(point);
    Settle();
}

void PlayFixture::TapText(std::string_view text) {
    Game.TapText(text);
    Settle();
}

void PlayFixture::TapKey(std::string_view key) {
    TapText(L10n::T(key));
}

void PlayFixture::PressKey(Key key) {
    Game.PressKey(key);
    Settle();
}

void PlayFixture::TapTile(Position tile) {
    Tap(TestWorld::OnScreen(tile));
}

void PlayFixture::TapEntity(std::int64_t id) {
    const EntityView* entity = Game.World().Entities().Find(id);
    // On failure this leaves only the helper, and the test that called it goes on.
    ASSERT_NE(entity, nullptr);
    TapTile(entity->Tile);
}

void PlayFixture::ChooseFromMenu(std::string_view key) {
    Tap(TopButton(0));
    TapKey(key);
}

void PlayFixture::Say(std::string_view line) {
    Game.Type(line);
    PressKey(Key::Return);
}

}  // namespace Tessaril::Testing
