#include <filesystem>
#include <iostream>

#include <gtest/gtest.h>

#include "client/world/world_view.h"
#include "tests/client/app/test_game.h"
#include "tests/e2e/endurance.h"
#include "tests/support/heap_usage.h"

namespace Tessaril::Testing {
namespace {

struct Usage {
    long HeapKiB = 0;
    long Textures = 0;
    long Threads = 0;
    long Descriptors = 0;

    static Usage Now() {
        const auto entries = [](const char* folder) {
            return std::distance(std::filesystem::directory_iterator(folder), {});
        };
        return {static_cast<long>(HeapBytes() / 1024), Texture::LiveCount(), entries("/proc/self/task"),
                entries("/proc/self/fd")};
    }
};

std::ostream& operator<<(std::ostream& out, const Usage& usage) {
    return out << usage.HeapKiB << " KiB of heap, " << usage.Textures << " textures, " << usage.Threads << " threads, "
               << usage.Descriptors << " descriptors";
}

/// 36 seconds of play: to the other map and back, a lost connection, a walk and a fight.
void PlayRound(TestGame& game) {
    constexpr Shared::Position Meadow{536, 573};
    const std::int64_t id = game.CharacterId();
    const auto travel = [&](Shared::Position to, std::string_view map) {
        game.Server.Place(id, to, map);
        game.WaitUntil([&] { return game.World().MapId() == map; }, map);
        game.Pass(5);
    };
    travel({36, 28}, "luar");
    travel(Meadow, "lunaris");

    game.Server.Drop(id);
    game.WaitUntil([&] { return game.App().Connection().Reconnecting(); }, "the loss");
    game.Advance(1, 0.25);
    game.WaitUntil([&] { return !game.App().Connection().Reconnecting(); }, "the reconnection");

    game.Server.Edit(id, [](StandIn::CharacterState& state) { state.Hp = 150; });
    game.Server.PlaceMonster("rat", {Meadow.X + 1, Meadow.Y}, 1);
    game.Sync();
    // The choice of a path at level 10 waits, as it would keep the keys from the world.
    if (game.ShowsKey("subclass.later")) game.TapKey("subclass.later");
    game.PressKey(Key::Space);
    game.WaitUntil([&] { return game.Server.State(id).TargetId != 0; }, "the attack");
    game.Server.Advance(300);  // Long enough for the corpse to go as well.
    game.Sync();
    game.PressKey(Key::S);
    game.Pass(25);
    // What the fixture keeps would count as the app's.
    game.Played.clear();
    game.ForgetLog();
}

TEST(Soak, MemoryTexturesThreadsAndDescriptorsStayLevel) {
    TestGame game({}, {.Record = false});
    game.EnterWorld();
    for (int warmUp = 0; warmUp < 2; ++warmUp) PlayRound(game);
    const Usage before = Usage::Now();

    for (int round = 0; round < Amount(3, 100); ++round) PlayRound(game);

    // The threads of a closed connection or request end in their own time.
    EXPECT_TRUE(game.PumpUntil([&] {
        const Usage now = Usage::Now();
        return now.Threads <= before.Threads && now.Descriptors <= before.Descriptors;
    }));
    const Usage after = Usage::Now();
    std::cout << "Before: " << before << "\nAfter:  " << after << '\n';
    EXPECT_LE(after.Textures, before.Textures + 4) << "a level-up or a hint may have loaded its picture";
    EXPECT_LE(after.HeapKiB, before.HeapKiB + 2048);
}

}  // namespace
}  // namespace Tessaril::Testing
