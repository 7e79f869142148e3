#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "client/world/controls/path_search.h"
#include "tests/client/world/test_world.h"

namespace Tessaril::Client {
namespace {

constexpr int CrowdSize = 200;

/// Places in a block of 20 x 10 with a free tile between neighbours.
Position PlaceInCrowd(Position corner, int index) {
    return {corner.X + index % 20 * 2, corner.Y + index / 20 * 2};
}

/// The worst case: open ground, a crowd, and a goal that the search has not reached when it gives up.
void PathSearchToNowhere(benchmark::State& state) {
    const Testing::TestApp app;
    const MapGrid grid(512, 512, 1);
    WorldState world{.Grid = grid, .Root = Scene::Create("World")};
    world.Spawn(Testing::PlayerAt(Testing::SelfId, {256, 256}), true);
    for (int i = 0; i < CrowdSize; ++i) world.Spawn(Testing::WolfAt(2 + i, PlaceInCrowd({237, 247}, i)), false);

    for ([[maybe_unused]] auto iteration : state) {
        if (PathSearch::NextStepTo(world, {296, 296})) state.SkipWithError("The search was meant to give up.");
    }
}
BENCHMARK(PathSearchToNowhere)->Name("PathSearch")->Unit(benchmark::kMicrosecond);

/// One frame, without drawing, of a crowd that walks to and fro and trades blows; every fourth is mounted.
void CrowdStep(benchmark::State& state) {
    constexpr int FramesPerStep = 20;
    Testing::TestApp app;
    Testing::TestWorld world;
    world.EnterSketch({"@"});

    std::vector<std::vector<Frame>> script(2 * std::size_t{FramesPerStep});
    for (int i = 0; i < CrowdSize; ++i) {
        const std::int64_t id = 2 + i;
        const Position home = PlaceInCrowd({2, 2}, i);
        EntitySnapshot entity = Testing::PlayerAt(id, home);
        if (i % 4 == 0) entity.Mount = "mount_lobo_lunar";
        world.Spawn(entity);

        const auto turn = static_cast<std::size_t>(i % FramesPerStep);
        script[turn].push_back(WorldMessages::EntityMove(id, home.Step(Direction::East), Direction::East, 333));
        script[turn].push_back(CombatMessages::Damage(id, Testing::SelfId, 12, 50, 100));
        script[turn + FramesPerStep].push_back(WorldMessages::EntityMove(id, home, Direction::West, 333));
    }

    std::size_t frame = 0;
    app.OnStep([&] {
        for (const Frame& message : script[frame++ % script.size()]) world.Receive(message);
        benchmark::DoNotOptimize(world->NearbyTargets(6));
    });
    app.Advance(5);

    const std::size_t before = Testing::AllocationCount();
    for ([[maybe_unused]] auto iteration : state) app.Frame();
    const auto allocations = static_cast<double>(Testing::AllocationCount() - before);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}
BENCHMARK(CrowdStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tessaril::Client
