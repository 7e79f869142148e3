/*
 * Turns the server's reports of spells and ranged attacks into projectiles, effects, sounds and
 * short-lived lines. ShowSpell looks up the caster, target, spell and effect, then takes one path:
 * an arrow is shot, another effect is played, and a spell without an effect gets a plain line.
 * ShowAttack can only shoot. Lines gather in `_lines` for the display to read and stay there until
 * DropExpired runs, so that has to be called regularly. Sounds are chosen by SoundOf from the
 * effect id and type, except for arrow spells, whose cue is fixed.
 */
#include "client/world/spell_effects.h"

#include <algorithm>

#include "client/content/spell_catalog.h"
#include "client/world/entities/effect_view.h"
#include "platform/app/time.h"

namespace Tessaril::Client {
namespace {

constexpr Vec3 ProjectileLift{0, 0.35f, 0};
constexpr float ArrowSpellScale = 0.95f;
constexpr float GroundEffectHeight = 0.15f;
/// A travelling effect starts as its line arrives.
constexpr float TravelDelay = 0.62f * SpellVisualSeconds;

enum class Match { EffectBegins, EffectContains, TypeIs };

struct SoundRule {
    Match How;
    std::string_view Word;
    std::string_view Cue;
};

/// The first rule that matches wins.
constexpr SoundRule SoundRules[] = {
    {Match::EffectBegins, "orb_", "orb"},
    {Match::EffectContains, "shot", "bow"},
    {Match::EffectContains, "arrow", "bow"},
    {Match::EffectContains, "howl", "howl"},
    {Match::EffectContains, "holy", "spell_holy"},
    {Match::EffectContains, "shadow", "spell_shadow"},
    {Match::EffectContains, "drain", "spell_shadow"},
    {Match::EffectContains, "nature", "spell_nature"},
    {Match::EffectContains, "thorns", "spell_nature"},
    {Match::EffectContains, "heal", "spell_heal"},
    {Match::EffectContains, "focus", "spell_heal"},
    {Match::EffectContains, "spark", "bolt"},
    {Match::EffectContains, "strike", "spell_slash"},
    {Match::EffectContains, "whirlwind", "spell_slash"},
    {Match::EffectContains, "flurry", "spell_slash"},
    {Match::EffectBegins, "area", "spell_area"},
    {Match::TypeIs, "heal", "spell_heal"},
    {Match::TypeIs, "holy", "spell_holy"},
    {Match::TypeIs, "area", "spell_area"},
    {Match::TypeIs, "arrow", "bow"},
    {Match::TypeIs, "slash", "spell_slash"},
    {Match::TypeIs, "nature", "spell_nature"},
    {Match::TypeIs, "shadow", "spell_shadow"},
    {Match::TypeIs, "projectile", "bolt"},
};

bool Matches(const SoundRule& rule, std::string_view effect, std::string_view spellType) {
    if (rule.How == Match::EffectBegins) return effect.starts_with(rule.Word);
    if (rule.How == Match::EffectContains) return effect.find(rule.Word) != std::string_view::npos;
    return spellType == rule.Word;
}

}  // namespace

// Nothing shows unless the caster is in the entity table. A target id of 0 and a target that is
// not in the table are treated alike: the caster stands in, and the later comparisons with the
// caster take it for a cast without a target.
void SpellEffects::ShowSpell(const SpellEffectPayload& cast) {
    const SpellInfo* spell = SpellCatalog::Get(cast.SpellId);
    EntityView* caster = _state.Entities.Find(cast.CasterId);
    if (!caster) return;
    const EntityView* target = cast.TargetId != 0 ? _state.Entities.Find(cast.TargetId) : nullptr;
    if (!target) target = caster;

    // The spell id serves as the effect id when the spell is unknown or names no visual, so an
    // effect filed under the spell's own id is still found.
    const std::string_view effectId = spell && !spell->Visual.empty() ? spell->Visual : cast.SpellId;
    const std::string_view type = spell ? spell->Effect : std::string_view();
    const EffectPtr effect = EffectCatalog::Get(effectId);

    if (effect && type == "arrow" && target != caster) {
        Shoot(effect, *caster, *target, ArrowSpellScale);
        _state.PlaySound("bow_power", *caster);
        return;
    }
    if (effect) {
        PlayEffect(effect, *caster, *target);
    } else if (spell) {
        AddLine(*caster, *target, spell->Color(), type);
    } else {
        // With neither an effect nor a known spell the cast stays silent too, even if its id would
        // match a sound rule.
        return;
    }
    _state.PlaySound(SoundOf(effectId, type), *caster);
}

void SpellEffects::ShowAttack(const AttackEffectPayload& attack) {
    EntityView* attacker = _state.Entities.Find(attack.AttackerId);
    const EntityView* target = _state.Entities.Find(attack.TargetId);
    if (!attacker || !target) return;
    const EffectPtr effect = EffectCatalog::Get(attack.Effect);
    if (!effect) return;

    Shoot(effect, *attacker, *target, ProjectileView::Scale);
    _state.PlaySound(SoundOf(attack.Effect, {}), *attacker);
}

void SpellEffects::Shoot(const EffectPtr& effect, EntityView& shooter, const EntityView& target, float scale) {
    ProjectileView::Fire(effect, shooter.WorldPosition(), target.Object(), ProjectileLift, scale);
    shooter.Face(DirectionTo(shooter.Tile, target.Tile));
}

void SpellEffects::PlayEffect(const EffectPtr& effect, EntityView& caster, const EntityView& target) {
    float angle = 0;
    float delay = 0;
    // On a self-cast the angle and delay stay 0: there is no direction to point in and no distance
    // to cross.
    if (&target != &caster) {
        if (effect->Rotate) angle = (target.WorldPosition() - caster.WorldPosition()).XY().Degrees();
        if (effect->Travel && !effect->AtCaster) {
            const SpellInfo* spell = SpellCatalog::Get(effect->Id);
            AddLine(caster, target, spell ? spell->Color() : Colors::White, "projectile");
            // The wait is 0.62 * 0.45, about 0.28 seconds, so the line is still alive when the
            // effect starts.
            delay = TravelDelay;
        }
    }

    const EntityView& anchor = effect->AtCaster ? caster : target;
    // The lift grows with the anchor's label height and stays within 0 and 0.45: a label at 1.0
    // gives 0.4 * 0.45 = 0.18, and from 1.6 upwards it is 0.45.
    const float height = effect->Ground ? GroundEffectHeight : Clamp01(anchor.LabelHeight - 0.6f) * 0.45f;
    SceneObject* follow = effect->Ground ? nullptr : &anchor.Object();
    EffectView::Play(effect, anchor.WorldPosition() + Vec3{0, height, 0}, follow, angle, delay);
    if (effect->Spin) caster.Spin(effect->Duration);
}

void SpellEffects::AddLine(const EntityView& from, const EntityView& to, Color color, std::string_view effectType) {
    // The end points and the type are copied, so the line stays as it was when the entities move
    // or leave before it expires.
    _lines.push_back({from.WorldPosition(), to.WorldPosition(), color, std::string(effectType), Time::Now()});
}

void SpellEffects::DropExpired() {
    std::erase_if(_lines,
                  [now = Time::Now()](const SpellVisual& line) { return now - line.Start > SpellVisualSeconds; });
}

std::string_view SpellEffects::SoundOf(std::string_view effect, std::string_view spellType) {
    // Table order decides between several matches: "shadow_strike" sounds as "spell_shadow"
    // because that rule stands above "strike". The type rules come last, so a type counts only
    // when no word in the effect id did.
    for (const SoundRule& rule : SoundRules) {
        if (Matches(rule, effect, spellType)) return rule.Cue;
    }
    return {};
}

Direction SpellEffects::DirectionTo(Position from, Position to) {
    // Each axis is cut to -1, 0 or 1, so any distance gives one of eight neighbours or no offset:
    // from (10, 10) to (13, 9) gives (1, -1). The subtraction saturates because far-apart
    // coordinates could overflow an int. Floors are ignored.
    const auto sign = [](int a, int b) { return Clamp(SaturatingSubtract(b, a), -1, 1); };
    const auto* found = std::ranges::find(AllDirections, TileOffset{sign(from.X, to.X), sign(from.Y, to.Y)}, Offset);
    return found == AllDirections.end() ? Direction::South : *found;
}

}  // namespace Tessaril::Client
