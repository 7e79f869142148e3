/*
 * Settles blows in both directions between players and monsters, and what follows from a death.
 * `OnAttack` only chooses a target; `AutoAttack` strikes it when the blow is due and passes the
 * damage to `Hurt`, which hands a monster without health to the kill step for corpse, quests and
 * experience. `Bite` is the way back, from monster to player. Both directions put the player in a
 * fight, and times are moments of the realm's clock.
 */
#include "tools/standin/combat.h"

#include <algorithm>

#include "base/numbers.h"
#include "shared/formulas/combat_rules.h"
#include "shared/protocol/combat_messages.h"
#include "tools/standin/figures.h"
#include "tools/standin/loot.h"
#include "tools/standin/quests.h"
#include "tools/standin/vitals.h"

namespace Tessaril::StandIn::Combat {
namespace {

constexpr int MonsterReturnMs = 20000;
constexpr int ReviveMs = 2000;

void EnterFight(const Realm& realm, Player& player) {
    // The later end wins, so a new blow never shortens a block that already runs longer.
    player.FightEndsAt = std::max(player.FightEndsAt, realm.Now + CombatRules::LogoutBlockMs);
    player.Mount.clear();
}

void Kill(Realm& realm, Player& killer, Monster& monster) {
    realm.Announce(monster, CombatMessages::Effect(EffectKind::Death, monster.Id));
    monster.ReturnsAt = realm.Now + MonsterReturnMs;
    Loot::LeaveCorpse(realm, monster);

    std::vector<Player*> earners;
    for (Player& player : realm.OnlinePlayers()) {
        const bool companion = killer.Party && player.Party == killer.Party && Sees(player, killer);
        if (&player != &killer && !companion) continue;
        Quests::CountKill(player, *monster.Kind);
        // Companions in sight count the kill for their quests in either mode, but earn experience
        // only when the party shares it. The killer is tested first, so a missing party is not
        // read.
        if (&player == &killer || killer.Party->Mode == PartyXpMode::Shared) earners.push_back(&player);
    }
    const auto count = static_cast<int>(earners.size());
    // The bonus raises the total before it is split. If the bonus for two were 0.2, a monster
    // worth 100 would give each 100 * 1.2 / 2 = 60. Fractions are rounded up.
    const double share = static_cast<double>(monster.Kind->Xp) * (1 + PartyRules::SharedBonus(count)) / count;
    for (Player* earner : earners) Vitals::GainExperience(realm, *earner, CeilToInt(share));
}

}  // namespace

void Hurt(Realm& realm, Player& attacker, Monster& monster, int damage) {
    EnterFight(realm, attacker);
    monster.Prey = attacker.Id;
    // Stopping at 0 lets the test below use equality: 5 health less 8 damage is 0, not -3. The
    // monster must be alive on entry, or it would be killed a second time.
    monster.Hp = std::max(0, monster.Hp - damage);
    realm.Announce(monster, CombatMessages::Damage(monster.Id, attacker.Id, damage, monster.Hp, monster.Kind->Hp));
    if (monster.Hp == 0) Kill(realm, attacker, monster);
}

void Bite(Realm& realm, const Monster& monster, Player& victim) {
    EnterFight(realm, victim);
    const double dexterity = Figures::Attribute(realm, victim, AttributeType::Dexterity);
    // Rolled after the fight has begun, so a dodged bite still dismounts the player and blocks
    // logging out.
    if (realm.Dice.NextDouble() < CombatRules::DodgeChance(dexterity, victim.Class->DodgePerDexterity)) {
        return realm.Announce(victim, CombatMessages::Effect(EffectKind::Dodge, victim.Id));
    }

    // Only the first attack is used, so the monster's kind must have at least one.
    const MonsterAttack& attack = monster.Kind->Attacks.front();
    const int rolled = realm.Roll(attack.MinDamage, attack.MaxDamage);
    const int damage = CombatRules::ReduceByDefense(rolled, Figures::Defense(realm, victim), monster.Kind->Level,
                                                    realm.Dice.NextDouble());
    victim.Hp = std::max(0, victim.Hp - damage);
    realm.Announce(victim,
                   CombatMessages::Damage(victim.Id, monster.Id, damage, victim.Hp, Figures::MaxHp(realm, victim)));
    if (victim.Hp > 0) return;

    realm.Announce(victim, CombatMessages::Effect(EffectKind::Death, victim.Id));
    victim.RevivesAt = realm.Now + ReviveMs;
    // Death ends the fight at once and undoes the block set at the start of this bite.
    victim.FightEndsAt = 0;
}

void AutoAttack(Realm& realm, Player& player) {
    Monster* monster = realm.FindLiving(player.Visit.Target);
    // None of these cases clears the target or moves the next attack time, so the blow falls as
    // soon as the conditions hold.
    if (monster == nullptr || realm.Now < player.NextAttackAt || player.Map->Grid.IsSafe(player.At) ||
        !Reaches(player, *monster, Figures::AttackRange(realm, player))) {
        return;
    }
    // Counted from now and not from the moment the blow was due, so missed blows are not made up.
    player.NextAttackAt = realm.Now + Figures::AttackIntervalMs(realm, player);

    const DamageRange range = Figures::AttackDamage(realm, player);
    const int rolled = realm.Roll(range.Min, range.Max);
    const bool critical = realm.Dice.NextDouble() < Figures::CritChance(realm, player);
    if (const auto& effect = player.Class->AttackEffect) {
        realm.Announce(player, CombatMessages::AttackEffect(player.Id, monster->Id, *effect));
    }
    const SkillType type = Figures::AttackSkill(realm, player);
    Skill& skill = player.Skills[type];
    // One try for each blow, whatever its damage. The damage was rolled before this, so an advance
    // counts only from the next blow.
    Progression::Train(skill.Level, skill.Tries, 1, Figures::SkillMultiplier(player, type));
    Hurt(realm, player, *monster, critical ? RoundToInt(rolled * Progression::CritMultiplier) : rolled);
}

void OnAttack(Realm& realm, Player& player, PacketReader& r) {
    player.Visit.Target = CombatMessages::ReadAttack(r);
    if (!realm.Options.CheckPace) player.NextAttackAt = realm.Now;

    const Monster* monster = realm.FindLiving(player.Visit.Target);
    const bool inRange = monster != nullptr && Reaches(player, *monster, Figures::AttackRange(realm, player));
    // A target out of range is accepted even from a safe tile. The target is set before this check
    // and stays set when it fails; `AutoAttack` holds its blows until the player has left the
    // tile.
    Require(!inRange || !player.Map->Grid.IsSafe(player.At), "combat.safe_zone");
}

void OnSetMode(Realm& /*realm*/, Player& player, PacketReader& r) {
    player.Visit.Mode = PvpMessages::ReadSetCombatMode(r);
}

}  // namespace Tessaril::StandIn::Combat
