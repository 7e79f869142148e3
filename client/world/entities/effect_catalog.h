#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/sprite.h"

namespace Tessaril::Client {

/// The animation of a spell or an attack, and how it wants to be played.
struct EffectInfo {
    std::string Id{};
    std::vector<Sprite> Frames{};
    float Duration = 0.7f;  ///< Seconds for all frames.
    bool AtCaster = false;  ///< On the caster rather than on the target.
    bool Rotate = false;    ///< Turned towards the target.
    bool Spin = false;      ///< The caster spins while it plays.
    bool Travel = false;    ///< A line flies to the target first.
    bool Ground = false;    ///< Stays on the ground instead of following the creature.
};

using EffectPtr = std::shared_ptr<const EffectInfo>;

/// The effects of the content folder "Effects", each read once.
namespace EffectCatalog {

/// Null for an effect that is missing, and with one warning for one that is malformed.
EffectPtr Get(std::string_view id);

/// What is playing keeps its effect.
void Clear();

}  // namespace EffectCatalog
}  // namespace Tessaril::Client
