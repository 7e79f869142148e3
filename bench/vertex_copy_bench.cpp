#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

/// The yardstick for `InterfaceFrame`: merely moving as many bytes as that frame's vertices take.
void VertexCopy(benchmark::State& state) {
    constexpr std::size_t Size = 2'700'000;
    std::vector<std::uint8_t> source(Size, 1);
    std::vector<std::uint8_t> target(Size);
    for ([[maybe_unused]] auto iteration : state) {
        benchmark::DoNotOptimize(source.data());
        std::memcpy(target.data(), source.data(), Size);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Size));
}
BENCHMARK(VertexCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
