/*
 * Produces repeatable random numbers from a table of 55 lagged values, and gradient noise from
 * hashed lattice corners. The constructor fills and mixes the table; each draw then replaces one
 * entry, so results depend on the number and order of earlier draws.
 */
#include "base/random.h"

#include <random>

#include "base/geometry.h"
#include "base/numbers.h"

namespace Tessaril::Base {
namespace {

constexpr std::int64_t Modulus = 2'147'483'647;

std::int32_t Subtract(std::int64_t a, std::int64_t b) {
    // `%` keeps the sign of a negative difference, so the modulus is added: the result lies in 0
    // to Modulus - 1.
    return static_cast<std::int32_t>(((a - b) % Modulus + Modulus) % Modulus);
}

/// One of eight directions, always the same for a corner of the lattice.
Vec2 Gradient(std::uint32_t x, std::uint32_t y) {
    static constexpr std::array<Vec2, 8> Directions{
        {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    std::uint32_t hash = x * 0x9E3779B1U ^ y * 0x85EBCA77U;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6DU;
    // The top three bits pick one of the eight entries.
    return Directions[hash >> 29];
}

// Goes from 0 to 1 with no slope at either end, which hides the seams between cells.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

Random::Random(std::int32_t seed) {
    // Widened first, as the lowest seed has no positive 32-bit counterpart. A seed and its
    // negative give the same sequence.
    std::int32_t previous = Subtract(161'803'398, std::abs(std::int64_t{seed}));
    std::int32_t current = 1;
    _table[55] = previous;
    for (std::size_t i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill entries 1 to 54 once
        // each.
        _table[21 * i % 55] = current;
        previous = std::exchange(current, Subtract(previous, current));
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (std::size_t i = 1; i <= 55; ++i) _table[i] = Subtract(_table[i], _table[1 + (i + 30) % 55]);
    }
}

Random& Random::Global() {
    static Random generator(static_cast<std::int32_t>(std::random_device{}()));
    return generator;
}

double Random::NextDouble() {
    // Both indices run from 1 to 55 and wrap, the lagged one 21 places ahead.
    _index = _index % 55 + 1;
    _laggedIndex = _laggedIndex % 55 + 1;
    _table[_index] = Subtract(_table[_index], _table[_laggedIndex]);
    return _table[_index] * (1.0 / Modulus);
}

int Random::Next(int low, int high) {
    // Taken in 64 bits, since the distance between two ints can overflow an int.
    const auto span = static_cast<double>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(NextDouble() * span));
}

float Random::Range(float low, float high) {
    return Lerp(low, high, static_cast<float>(NextDouble()));
}

float PerlinNoise(float x, float y) {
    // Unsigned, so that the neighbour of the last cell wraps around instead of overflowing.
    const auto cellX = static_cast<std::uint32_t>(FloorToInt(x));
    const auto cellY = static_cast<std::uint32_t>(FloorToInt(y));
    const Vec2 inside(x - std::floor(x), y - std::floor(y));
    const auto corner = [&](std::uint32_t dx, std::uint32_t dy) {
        return Dot(Gradient(cellX + dx, cellY + dy), inside - Vec2(dx, dy));
    };
    const float near = Lerp(corner(0, 0), corner(1, 0), Fade(inside.X));
    const float far = Lerp(corner(0, 1), corner(1, 1), Fade(inside.X));
    return Clamp01(0.5f + 0.5f * Lerp(near, far, Fade(inside.Y)));
}

}  // namespace Tessaril::Base
