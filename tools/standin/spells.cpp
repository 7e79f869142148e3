/*
 * Handles spells in two stages. OnCast checks a request and leaves it in the player's Visit.Cast,
 * and CastPending later releases it or keeps it waiting while the target is out of range. Mana and
 * cooldown are charged at release, so a cast that lapses on the way costs nothing. The effects
 * then run in a fixed order: damage, healing, buff.
 */
#include "tools/standin/spells.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/string_map.h"
#include "shared/formulas/combat_rules.h"
#include "shared/protocol/spell_messages.h"
#include "tools/standin/combat.h"
#include "tools/standin/figures.h"
#include "tools/standin/vitals.h"

namespace Tessaril::StandIn::Spells {
namespace {

/// As long as the client keeps walking towards a target that is out of range.
constexpr int ApproachMs = 5000;
/// The game clock moves in ticks, so the client's cooldown may end a little before ours.
constexpr int CooldownSlackMs = 100;

bool NeedsTarget(const SpellDefinition& spell) {
    return spell.Target == SpellTarget::Enemy || spell.Target == SpellTarget::EnemyArea;
}

int ManaCost(const Player& caster, const SpellDefinition& spell) {
    return CombatRules::SpellManaCost(spell.ManaCost, spell.MinLevel, caster.Level);
}

int RollAmount(Realm& realm, const Player& caster, const SpellAmount& amount) {
    const double base = realm.Roll(amount.Min, amount.Max) + amount.PerLevel * caster.Level;
    return RoundToInt(base * Figures::SpellFactor(realm, caster));
}

void Damage(Realm& realm, Player& caster, const SpellDefinition& spell, const Entity& center) {
    for (auto& [id, monster] : realm.Monsters) {
        const bool hit = spell.Target == SpellTarget::Enemy ? id == center.Id : Reaches(center, monster, spell.Radius);
        // Each hit rolls its own damage, and the hits left over are dropped once the monster is
        // dead.
        for (int i = 0; hit && i < spell.Hits && monster.Hp > 0; ++i) {
            const int damage = RollAmount(realm, caster, *spell.Damage);
            // Taking the maximum means that a stun can delay the next step or attack but never
            // bring it forward.
            monster.NextStepAt = std::max(monster.NextStepAt, realm.Now + spell.StunMs);
            monster.NextAttackAt = std::max(monster.NextAttackAt, realm.Now + spell.StunMs);
            Combat::Hurt(realm, caster, monster, damage);
            // Life steal counts the rolled damage, even where the monster had less health left: a
            // roll of 40 at 0.1 heals 4.
            Vitals::Heal(realm, caster, RoundToInt(damage * spell.LifeSteal));
        }
    }
}

void Heal(Realm& realm, Player& caster, const SpellDefinition& spell) {
    for (Player& player : realm.OnlinePlayers()) {
        // The check that the caster has a party comes first, or two players without one would
        // compare as equal and pass for allies.
        const bool ally = spell.Target == SpellTarget::Allies && caster.Party && player.Party == caster.Party &&
                          player.Hp > 0 && Reaches(caster, player, spell.Radius);
        // The caster is healed whatever the spell's target type, and each player gets a separate
        // roll.
        if (ally || &player == &caster) Vitals::Heal(realm, player, RollAmount(realm, caster, *spell.Heal));
    }
}

void Strengthen(const Realm& realm, Player& caster, const SpellDefinition& spell) {
    Buff buff{realm.Now + spell.Buff->DurationMs, {}};
    for (const auto& [stat, value] : spell.Buff->Stats) {
        const double* perLevel = Lookup(spell.Buff->PerLevel, stat);
        buff.Stats.push_back({stat, value + (perLevel != nullptr ? *perLevel * caster.Level : 0)});
    }
    // Buffs are keyed by spell, so casting again replaces the old one with its new end time
    // instead of stacking.
    caster.Buffs[spell.Id] = std::move(buff);
    SendBuffs(realm, caster);
}

}  // namespace

void CastPending(Realm& realm, Player& player) {
    if (!player.Visit.Cast) return;
    // Taking the cast out first means that every way out below, a refusal included, ends it. Only
    // a living target out of range, with time left, puts it back.
    const PendingCast cast = *std::exchange(player.Visit.Cast, std::nullopt);
    const SpellDefinition& spell = *cast.Spell;

    const Monster* target = NeedsTarget(spell) ? realm.FindLiving(cast.Target) : nullptr;
    if (NeedsTarget(spell) && (target == nullptr || !Reaches(player, *target, spell.Range))) {
        if (target != nullptr && realm.Now < cast.Until) player.Visit.Cast = cast;
        return;
    }
    Require(!spell.Damage || !player.Map->Grid.IsSafe(player.At), "combat.safe_zone");

    // Mana may have fallen since OnCast checked it, hence the floor: a cost of 30 with 20 left
    // gives 0.
    player.Mana = std::max(0, player.Mana - ManaCost(player, spell));
    // With a cooldown of 3000 at time 10000, the spell is ready again at 12900.
    player.SpellReadyAt[spell.Id] = realm.Now + spell.CooldownMs - CooldownSlackMs;
    realm.Announce(player, SpellMessages::SpellEffect(player.Id, spell.Id, target != nullptr ? target->Id : 0));
    // An area around an enemy is centred on the target, and a spell that needs no target on the
    // caster.
    if (spell.Damage) Damage(realm, player, spell, target != nullptr ? static_cast<const Entity&>(*target) : player);
    if (spell.Heal) Heal(realm, player, spell);
    if (spell.Buff) Strengthen(realm, player, spell);
}

void SendBuffs(const Realm& realm, const Player& player) {
    std::vector<ActiveEffect> effects;
    for (const auto& [id, buff] : player.Buffs) {
        if (buff.Until > realm.Now) effects.push_back({id, Saturate<int>(buff.Until - realm.Now), buff.Stats});
    }
    realm.Send(player, BuffMessages::Status(effects));
}

void OnCast(Realm& realm, Player& player, PacketReader& r) {
    const auto [spellId, targetId] = SpellMessages::ReadCastSpell(r);
    const SpellDefinition* spell = FindById(realm.Tables.Spells, spellId);
    // The order matters: the spell must exist before it is dereferenced, and the cooldown table is
    // indexed only for a spell that the player knows.
    Require(spell != nullptr && Figures::Knows(player, *spell) && realm.InTime(player.SpellReadyAt[spellId]),
            "combat.spell_not_ready");
    Require(player.Mana >= ManaCost(player, *spell), "combat.not_enough_mana");
    Require(!NeedsTarget(*spell) || realm.FindLiving(targetId) != nullptr, "combat.no_target_in_range");
    // This replaces a cast that is still waiting. Range is left to CastPending, so a player may
    // ask from afar and walk up.
    player.Visit.Cast = PendingCast{spell, targetId, realm.Now + ApproachMs};
}

}  // namespace Tessaril::StandIn::Spells
