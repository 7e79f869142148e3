#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

namespace Tessaril::Client {

inline constexpr float FloatingTextSeconds = 1.2f;
inline constexpr float XpTextSeconds = 1.9f;
inline constexpr Color XpColor{0.78f, 0.62f, 1};

/// A number or a word that rises from a creature. The heads-up display draws it.
struct FloatingText {
    Vec3 WorldPos{};
    std::string Text{};
    Base::Color Color{};
    float Start = 0;  ///< Game time.
    bool Xp = false;
    std::int64_t Amount = 0;  ///< Of experience.

    float Seconds() const { return Xp ? XpTextSeconds : FloatingTextSeconds; }
};

/// The live floating texts, oldest first.
class FloatingTexts {
public:
    std::span<const FloatingText> All() const { return _texts; }

    /// Over the creature that stands at `creature`.
    void AddFloating(Vec3 creature, std::string text, Color color);
    /// Gains in quick succession merge into one text.
    void ShowXpGain(Vec3 player, std::int64_t amount);

    void DropExpired();

private:
    std::vector<FloatingText> _texts;
};

}  // namespace Tessaril::Client
