#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "platform/app/screen.h"
#include "platform/gui/toolkit.h"
#include "shared/protocol/buff_messages.h"
#include "tests/client/app/test_game.h"
#include "tests/client/world/test_world.h"

namespace Tessaril::Client {
namespace {

constexpr int CrowdSize = 200;
constexpr int Columns = 20;
constexpr std::int64_t FirstId = 1'000'000;
constexpr int FramesPerStep = 20;
constexpr int StepMs = 333;
/// Everyone strikes once a second.
constexpr int FramesPerBlow = 60;
constexpr int ScriptFrames = 120;

/// Players and wolves in turn, in a block around the player that the screen shows whole.
EntitySnapshot CrowdMember(int index) {
    const Position home{Testing::OutsideTheGate.X - Columns / 2 + index % Columns,
                        Testing::OutsideTheGate.Y - 4 + index / Columns};
    EntitySnapshot entity = (index % 2 == 0 ? Testing::PlayerAt : Testing::WolfAt)(FirstId + index, home);
    if (index % 8 == 0) entity.Mount = "mount_lobo_lunar";
    return entity;
}

/// What the server sends before each frame.
std::vector<Bytes> CrowdScript() {
    std::vector<Bytes> script(ScriptFrames);
    for (int frame = 0; Bytes & bytes : script) {
        const auto add = [&bytes](const Frame& message) {
            bytes.insert(bytes.end(), message.Data().begin(), message.Data().end());
        };
        const bool outward = frame / FramesPerStep % 2 == 0;
        const Direction way = outward ? Direction::East : Direction::West;
        for (int i = frame % FramesPerStep; i < CrowdSize; i += FramesPerStep) {
            const Position home = CrowdMember(i).Position;
            add(WorldMessages::EntityMove(FirstId + i, outward ? home.Step(way) : home, way, StepMs));
        }
        for (int i = frame % FramesPerBlow; i < CrowdSize; i += FramesPerBlow) {
            add(CombatMessages::Damage(FirstId + (i ^ 1), FirstId + i, 5 + i % 40, 90 - frame / 2, 100));
        }
        ++frame;
    }
    return script;
}

/// A full backpack, a target, a status and loot within reach, so that every piece of the display is up.
void FillTheDisplay(Testing::TestGame& game) {
    const InventoryView inventory = game.Player().Inventory.value();
    game.Server.Give(game.CharacterId(), "wraps_cloth",
                     inventory.BackpackSlots - static_cast<int>(inventory.Backpack.size()));
    game.Deliver(BuffMessages::Status(std::vector<ActiveEffect>{{"iron_skin", 3'600'000}}));
    game.Deliver(LootMessages::CorpseSpawn(Testing::CorpseAt(FirstId - 1, Testing::OutsideTheGate)));
    game.Deliver(LootMessages::NearbyLoot(std::vector<LootItem>{{"gold", 12}, {"wolf_pelt", 2}}));
    game.World().AttackButton();
}

/// One whole frame of the real client up to the finished draw list, at 1920x1080, amid 200 named entities that walk
/// and fight. Target: at most 20 times `VertexCopy`, and fewer than 100 allocations.
void CrowdFrame(benchmark::State& state) {
    Testing::TestGame game({.Width = 1920, .Height = 1080}, {.Record = false});
    const std::int64_t self = game.EnterWorld({.ClassId = "mage"});
    game.Server.Place(self, Testing::OutsideTheGate);
    for (int i = 0; i < CrowdSize; ++i) game.Server.Send(self, WorldMessages::EntitySpawn(CrowdMember(i)));
    game.Sync();
    FillTheDisplay(game);
    Gui::Toolkit::Current().RecordTexts(false);

    // The messages come through the socket, so some are drained a frame late; all but the last few are measured.
    const std::vector<Bytes> script = CrowdScript();
    std::size_t frame = 0;
    const auto send = [&] { game.Server.SendRaw(self, script[frame++ % script.size()]); };
    while (frame < 2 * script.size()) {
        send();
        game.Frame();
    }
    game.Sync();

    const DrawList& picture = ScreenState::Current().Picture;
    std::size_t allocations = 0;
    std::size_t drawCalls = 0;
    std::size_t quads = 0;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        send();
        state.ResumeTiming();

        const std::size_t before = Testing::AllocationCount();
        game.Frame();
        allocations += Testing::AllocationCount() - before;
        drawCalls += picture.Batches().size();
        quads += picture.Quads().size();
    }

    for (const auto& [name, total] :
         {std::pair{"allocations", allocations}, {"draw_calls", drawCalls}, {"quads", quads}}) {
        state.counters[name] = benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
    }
    if (game.World().Entities().Find(FirstId) == nullptr) state.SkipWithError("The crowd has gone.");
}
BENCHMARK(CrowdFrame)->Unit(benchmark::kMicrosecond)->Iterations(10 * std::int64_t{ScriptFrames});

}  // namespace
}  // namespace Tessaril::Client
