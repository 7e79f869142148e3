#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/world/entities/effect_catalog.h"
#include "client/world/world_state.h"
#include "shared/protocol/combat_messages.h"
#include "shared/protocol/spell_messages.h"

namespace Tessaril::Client {

inline constexpr float SpellVisualSeconds = 0.45f;

/// A line effect from one world point to another. The heads-up display draws it.
struct SpellVisual {
    Vec3 From{};
    Vec3 To{};
    Base::Color Color{};
    std::string Effect{};  ///< The spell's effect type; "projectile" for the line before a travelling effect.
    float Start = 0;       ///< Game time.
};

/// Shows and sounds the spells and ranged attacks that the server reports.
class SpellEffects {
public:
    explicit SpellEffects(const WorldState& state) : _state(state) {}

    /// The live line effects, oldest first.
    std::span<const SpellVisual> Lines() const { return _lines; }

    void ShowSpell(const SpellEffectPayload& cast);
    void ShowAttack(const AttackEffectPayload& attack);

    void DropExpired();

    /// The cue of an effect id, or failing that of the spell's effect type. Empty for none.
    static std::string_view SoundOf(std::string_view effect, std::string_view spellType);

    /// South for the same tile.
    static Direction DirectionTo(Position from, Position to);

private:
    static void Shoot(const EffectPtr& effect, EntityView& shooter, const EntityView& target, float scale);
    /// A spell without a target has its caster for one.
    void PlayEffect(const EffectPtr& effect, EntityView& caster, const EntityView& target);
    void AddLine(const EntityView& from, const EntityView& to, Color color, std::string_view effectType);

    const WorldState& _state;
    std::vector<SpellVisual> _lines;
};

}  // namespace Tessaril::Client
