/*
 * Times the way of a map from text to picture: parsing, loading, composing tiles and building a
 * chunk. Made-up regions from FullRegion feed ChunkCompose, MapParse and MapLoad, while ChunkBuild
 * and LunarisLoad use the map "lunaris". ChunkCopy and MapParse do only a basic part of the work,
 * so that the others can be read against them.
 */
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include "base/random.h"
#include "base/text_fill.h"
#include "client/content/content_store.h"
#include "client/world/map/chunk_composer.h"
#include "client/world/map/map_view.h"
#include "tests/client/world/map_files.h"
#include "tests/support/test_app.h"

namespace Tessaril::Client {
namespace {

using Testing::MapFiles;

constexpr int ChunkSize = ChunkRenderer::ChunkSize;
// Must match the number of layers FullRegion writes, or ChunkCopy moves a different amount than
// ChunkCompose draws.
constexpr int LayerCount = 6;

/// Six layers without an empty cell, of opaque tiles in no pattern.
std::string FullRegion(int side) {
    // The layers share one seeded generator, so they differ from each other yet come out the same
    // on every run.
    Random random(7);
    const auto layer = [&] {
        constexpr std::array Opaque{MapFiles::Grass, MapFiles::Wall, MapFiles::Fence};
        std::string cells;
        for (int i = 0; i < side * side; ++i) cells += (i > 0 ? "," : "") + std::to_string(Opaque[random.Next(0, 3)]);
        return MapFiles::Layer(cells);
    };
    return MapFiles::Region(side, side, {layer(), layer(), layer(), layer(), layer(), layer()});
}

/// The yardstick for chunks: merely moving the pixels of six layers.
void ChunkCopy(benchmark::State& state) {
    constexpr std::size_t Size = 4 << 20;
    const std::vector<std::uint8_t> source(Size, 1);
    std::vector<std::uint8_t> target(Size);
    for ([[maybe_unused]] auto iteration : state) {
        for (int layer = 0; layer < LayerCount; ++layer) {
            std::memcpy(target.data(), source.data(), Size);
            // These two make the compiler treat target as read after each copy; otherwise it could
            // drop the repeated copies.
            benchmark::DoNotOptimize(target.data());
            benchmark::ClobberMemory();
        }
    }
}
BENCHMARK(ChunkCopy)->Unit(benchmark::kMicrosecond);

void ChunkCompose(benchmark::State& state) {
    const MapData map = MapFiles().Load(FullRegion(ChunkSize));
    LayerList layers;
    // Only pointers are kept, so map must outlive layers and ground.
    for (const TileLayer& layer : LayersOf(map.Regions[0].Visual, 0)) layers.push_back(&layer);
    const Composition ground{[&](const MapRegion&) { return layers; }};
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(Compose(map.Regions, map.Bounds, ground));
}
BENCHMARK(ChunkCompose)->Unit(benchmark::kMicrosecond);

/// The chunk that takes longest to build; each is timed by its best of a few tries.
template <class Build>
Vec2Int BusiestChunk(RectInt bounds, const Build& build) {
    Vec2Int busiest;
    std::chrono::nanoseconds longest{0};
    // Turns tile bounds into chunk indices, counting chunks that lie partly inside: with chunks of
    // 16 tiles, bounds from 20 to 40 would give 1 and 2.
    for (int cy = bounds.Y / ChunkSize; cy * ChunkSize < bounds.Bottom(); ++cy) {
        for (int cx = bounds.X / ChunkSize; cx * ChunkSize < bounds.Right(); ++cx) {
            auto best = std::chrono::nanoseconds::max();
            for (int attempt = 0; attempt < 5; ++attempt) {
                const auto start = std::chrono::steady_clock::now();
                build(Vec2Int{cx, cy});
                // The fastest try is the least disturbed one, so a passing delay does not make a
                // quiet chunk look busy.
                best = std::min(best, std::chrono::steady_clock::now() - start);
            }
            if (best > longest) std::tie(longest, busiest) = std::pair(best, Vec2Int{cx, cy});
        }
    }
    return busiest;
}

void ChunkBuild(benchmark::State& state) {
    const Testing::TestApp app;
    const MapView& view = MapView::Load("lunaris");
    const ChunkRenderer renderer(view.Data(), view.Object());
    const auto build = [&](Vec2Int chunk) {
        // Destroying the chunk inside the timed work keeps the scene from growing with each
        // iteration; the figure therefore includes the teardown.
        renderer.BuildChunk(chunk.X, chunk.Y).Root->Destroy();
        SceneGraph::Current().FreeDestroyed();
    };

    // Static because the library may call this function several times while it settles the
    // iteration count, and the search should run once.
    static const Vec2Int busiest = BusiestChunk(view.Bounds(), build);
    for ([[maybe_unused]] auto iteration : state) build(busiest);
    state.SetLabel(Text::Concat("chunk ", busiest.X, ",", busiest.Y));
}
BENCHMARK(ChunkBuild)->Unit(benchmark::kMicrosecond);

/// The yardstick for `MapLoad`: parsing the same text, into an arena as the loader does.
void MapParse(benchmark::State& state) {
    const std::string text = FullRegion(512);
    for ([[maybe_unused]] auto iteration : state) {
        // A fresh arena for each iteration, so memory does not pile up; the parsed value is a
        // temporary and is gone before the arena is released.
        boost::json::monotonic_resource arena;
        benchmark::DoNotOptimize(boost::json::parse(text, &arena));
    }
}
BENCHMARK(MapParse)->Unit(benchmark::kMillisecond);

void MapLoad(benchmark::State& state) {
    MapFiles files;
    // Made outside the loop, so generating the text is not timed.
    files.Texts["Maps/m"] = FullRegion(512);
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(files.Load());
}
BENCHMARK(MapLoad)->Unit(benchmark::kMillisecond);

/// What entering the world costs, from the files on disk.
void LunarisLoad(benchmark::State& state) {
    const Testing::TestApp app;
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(LoadMapData("lunaris", 0, {ContentStore::Text, ContentStore::Texture}));
    }
}
BENCHMARK(LunarisLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tessaril::Client
