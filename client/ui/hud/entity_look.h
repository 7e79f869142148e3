#pragma once

#include <cstdint>
#include <string_view>

#include "base/color.h"
#include "base/geometry.h"

// How the pieces of the heads-up display show a creature.
namespace Tessaril::Client {

class EntityView;

inline constexpr Color MonsterNameColor{1, 0.82f, 0.75f};

/// Within 0..1; 0 when `max` is not positive.
float Fraction(std::int64_t value, std::int64_t max);

/// The share of health left, from the hit points when the server told them.
float HealthFraction(const EntityView& entity);

/// The colours of a health bar above one half, above one quarter, and below.
struct HealthShades {
    Color High{0.35f, 0.85f, 0.35f};
    Color Middle{1, 0.78f, 0.2f};
    Color Low{0.92f, 0.25f, 0.2f};

    Color At(float fraction) const {
        if (fraction > 0.5f) return High;
        return fraction > 0.25f ? Middle : Low;
    }
};

/// A capsule bar with its figures fitted onto it.
void DrawFigureBar(Rect rect, float fraction, Color color, std::string_view figures, int fontSize = 14);

/// Blue for a player, or the colour of their skull; `otherwise` for anyone else.
Color NameColor(const EntityView& entity, Color otherwise);

void DrawPortrait(Rect rect, const EntityView& entity);

/// False, drawing nothing, for an entity without a mark.
bool DrawSkull(Rect rect, const EntityView& entity);

/// Four corners that frame `square`, pointing inwards.
void DrawBrackets(Rect square, float arm, float thickness, Color color);

}  // namespace Tessaril::Client
