/*
 * Times lookups that are repeated often: content queries once their data is loaded, and step
 * checks on a map grid. WarmLookup takes the query as a function and also counts its allocations.
 */
#include <benchmark/benchmark.h>

#include "base/random.h"
#include "bench/allocations.h"
#include "client/content/content_store.h"
#include "client/content/item_catalog.h"
#include "client/content/l10n.h"
#include "client/content/spell_catalog.h"
#include "shared/world/map_grid.h"
#include "shared/world/movement_rules.h"
#include "tests/support/test_app.h"

namespace Tessaril::Client {
namespace {

/// What a window asks on every frame, once warm.
template <class Ask>
void WarmLookup(benchmark::State& state, Ask ask) {
    const Testing::TestApp app;
    L10n::Load();
    // The first call pays for any loading or caching, so the loop sees only the warm path.
    ask();

    std::size_t allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const std::size_t before = Testing::AllocationCount();
        benchmark::DoNotOptimize(ask());
        allocations += Testing::AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
// Returning an address keeps the copying of a text or list out of the time and the count.
BENCHMARK_CAPTURE(WarmLookup, Text, [] { return &L10n::T("ui.common.error_network"); });
BENCHMARK_CAPTURE(WarmLookup, MissingText, [] { return &L10n::T("a.key.that.no.locale.has"); });
BENCHMARK_CAPTURE(WarmLookup, ItemName, [] { return &ItemCatalog::Name("gold"); });
BENCHMARK_CAPTURE(WarmLookup, SpellsOfClass, [] { return &SpellCatalog::ForClass("mage_necromancer"); });
BENCHMARK_CAPTURE(WarmLookup, FileExists, [] { return ContentStore::Exists("Sprites/corpse_wolf"); });
BENCHMARK_CAPTURE(WarmLookup, MountAllowed,
                  [] { return MovementRules::MountAllowed("mount_lobo_lunar", PremiumPlan::Meia); });

/// Every step from every tile of a large map, a fifth of which is wall.
void MapGridCanStep(benchmark::State& state) {
    constexpr int Side = 512;
    MapGrid grid(Side, Side, 1);
    // A fixed seed gives the same walls on every run, so results can be compared.
    Random random(1);
    for (int i = 0; i < Side * Side; ++i) {
        if (random.Next(0, 5) == 0) grid.SetWall({i % Side, i / Side});
    }

    for ([[maybe_unused]] const auto iteration : state) {
        for (int i = 0; i < Side * Side; ++i) {
            for (const Direction d : AllDirections) benchmark::DoNotOptimize(grid.CanStep({i % Side, i / Side}, d));
        }
    }
    // One item is one step check, whatever its answer, so the rate reads as checks per second;
    // starts on wall tiles count too.
    state.SetItemsProcessed(state.iterations() * Side * Side * std::ssize(AllDirections));
}
BENCHMARK(MapGridCanStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tessaril::Client
