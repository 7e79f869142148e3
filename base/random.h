#pragma once

#include <array>
#include <cstdint>

#include "base/fwd.h"

namespace Tessaril::Base {

/// Knuth's subtractive generator: a seed gives the same numbers on every device. Not for secrets.
class Random {
public:
    explicit Random(std::int32_t seed);

    /// The main thread's generator, seeded differently in every run.
    static Random& Global();

    /// In [0, 1).
    double NextDouble();

    /// From `low` up to, not including, `high`.
    int Next(int low, int high);
    float Range(float low, float high);

private:
    std::array<std::int32_t, 56> _table{};  // Entry 0 is unused.
    std::size_t _index = 0;
    std::size_t _laggedIndex = 21;
};

/// Smooth two-dimensional gradient noise in 0..1, with features about one unit wide.
float PerlinNoise(float x, float y);

}  // namespace Tessaril::Base
