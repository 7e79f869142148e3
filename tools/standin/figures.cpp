/*
 * Works out a character's figures on demand from class, level, equipment and buffs. Nothing is
 * stored, so a changed item or an expired buff counts from the next call on. Bonus sums one named
 * stat, Attribute passes that sum to the shared formulas, and health, mana, damage, attack
 * interval, critical hits and spells build on Attribute. The weapon in the main hand decides the
 * skill, and the skill decides which attribute counts for damage and spells.
 */
#include "tools/standin/figures.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/string_map.h"
#include "shared/rules/character_rules.h"
#include "shared/rules/item_rarity.h"
#include "shared/world/movement_rules.h"

namespace Tessaril::StandIn::Figures {
namespace {

/// The sum of a stat over the equipment and the buffs.
double Bonus(const Realm& realm, const Player& player, std::string_view stat) {
    double sum = 0;
    for (const ItemView& worn : player.Equipment) {
        const ItemDefinition& item = realm.Item(worn.DefId);
        // The rarity of the worn piece is weighed against that of its definition, item by item,
        // before anything is added up. Buffs below are added as they are.
        sum += Stat(item, stat) * ItemRarity::StatMultiplier(item.Rarity, worn.Rarity);
    }
    for (const auto& [id, buff] : player.Buffs) {
        for (const StatModifier& modifier : buff.Stats) {
            // An expired buff may still be in the map, so the time is checked here. One with Until
            // at 5000 counts at 4999 but no longer at 5000.
            if (buff.Until > realm.Now && modifier.Name == stat) sum += modifier.Value;
        }
    }
    return sum;
}

const ItemDefinition* Weapon(const Realm& realm, const Player& player) {
    const auto held = std::ranges::find(player.Equipment, static_cast<int>(EquipmentSlot::MainHand), &ItemView::Slot);
    // Null when the main hand is empty; callers must check.
    return held != player.Equipment.end() ? &realm.Item(held->DefId) : nullptr;
}

}  // namespace

double Stat(const ItemDefinition& item, std::string_view stat) {
    const double* value = Lookup(item.BaseStats, std::string(stat));
    return value != nullptr ? *value : 0;
}

double Attribute(const Realm& realm, const Player& player, AttributeType attribute) {
    // The enum value serves as the index, so AttributeNames has to keep the order of
    // AttributeType.
    const double bonus = Bonus(realm, player, AttributeNames[static_cast<std::size_t>(attribute)]);
    return Progression::Attribute(player.Class, attribute, player.Level, bonus);
}

int MaxHp(const Realm& realm, const Player& player) {
    // Vitality from equipment and buffs is included, so the maximum can drop when an item comes
    // off or a buff ends.
    return CharacterRules::MaxHp(*player.Class, player.Level) +
           Progression::VitalityHp(Attribute(realm, player, AttributeType::Vitality));
}

int MaxMana(const Realm& realm, const Player& player) {
    return CharacterRules::MaxMana(*player.Class, player.Level) +
           Progression::SpiritMana(Attribute(realm, player, AttributeType::Spirit));
}

int Defense(const Realm& realm, const Player& player) {
    // Rounds once, after adding. A bonus of 2.3 and 0.1 per level at level 3 make 2.6 and so 3;
    // rounded apart they would make 2.
    return RoundToInt(Bonus(realm, player, "defense") + player.Class->DefensePerLevel * player.Level);
}

double TilesPerSecond(const Realm& realm, const Player& player) {
    // The bonuses are fractions that add up and do not multiply each other: 0.1 from the level and
    // 0.05 from equipment make a factor of 1.15 on the class's speed.
    const double bonus = MovementRules::LevelSpeedBonus(player.Level) + Bonus(realm, player, "moveSpeed") +
                         (player.Mount.empty() ? 0 : MovementRules::MountSpeedBonus);
    const double speed = MovementRules::BasePlayerTilesPerSecond * player.Class->MoveSpeed * (1 + bonus);
    return WorldMessages::DecodeSpeed(WorldMessages::EncodeSpeed(speed));
}

Skill SkillOf(const Player& player, SkillType skill) {
    const Skill* trained = Lookup(player.Skills, skill);
    // A skill that was never trained reads as a default Skill, without an entry being made for it.
    return trained != nullptr ? *trained : Skill{};
}

double SkillMultiplier(const Player& player, SkillType skill) {
    const double* multiplier = Lookup(player.Class->SkillMultipliers, skill);
    return multiplier != nullptr ? *multiplier : 0;
}

SkillType AttackSkill(const Realm& realm, const Player& player) {
    const ItemDefinition* weapon = Weapon(realm, player);
    // An empty hand and a weapon without a subtype are treated alike.
    return Progression::WeaponSkill(weapon != nullptr ? weapon->Subtype.value_or("") : "");
}

DamageRange AttackDamage(const Realm& realm, const Player& player) {
    const SkillType skill = AttackSkill(realm, player);
    // Only the attack bonus is rounded beforehand; the attribute goes in with its fraction.
    return Progression::BasicAttack(player.Level, RoundToInt(Bonus(realm, player, "attack")),
                                    Attribute(realm, player, Progression::PrimaryAttribute(skill)),
                                    SkillOf(player, skill).Level);
}

int AttackRange(const Realm& realm, const Player& player) {
    const ItemDefinition* weapon = Weapon(realm, player);
    const int ofWeapon = weapon != nullptr ? FloorToInt(Stat(*weapon, "range")) : 0;
    // A weapon's range counts only for a class that reaches further than 1 by itself. With a class
    // range of 4, a weapon of 5.8 gives 5 and one without a range gives 4; with a class range of 1
    // the result stays 1.
    return player.Class->AttackRange > 1 && ofWeapon > 0 ? ofWeapon : player.Class->AttackRange;
}

int AttackIntervalMs(const Realm& realm, const Player& player) {
    return Progression::AttackIntervalMs(Attribute(realm, player, AttributeType::Speed),
                                         Bonus(realm, player, "attackSpeed"));
}

double CritChance(const Realm& realm, const Player& player) {
    return Progression::CritChance(Attribute(realm, player, AttributeType::Dexterity));
}

double SpellFactor(const Realm& realm, const Player& player) {
    const SkillType skill = AttackSkill(realm, player);
    // Takes the skill of the held weapon, as AttackDamage does, so changing weapons also changes
    // the strength of spells.
    return Progression::SpellFactor(Attribute(realm, player, Progression::PrimaryAttribute(skill)),
                                    SkillOf(player, skill).Level);
}

bool Knows(const Player& player, const SpellDefinition& spell) {
    // Accepts the base class as well, so spells listed only for that class stay known to its
    // subclasses.
    const auto isOwn = [&](const std::string& id) { return id == player.Class->Id || id == player.BaseClassId(); };
    return player.Level >= spell.MinLevel && std::ranges::any_of(spell.Classes, isOwn);
}

bool MayBecome(const Player& player, const ClassDefinition& subclass) {
    // Looks one step up only: the present class must be the direct parent, and it is the present
    // class that sets the level needed.
    return subclass.ParentClass == player.Class->Id && player.Level >= player.Class->SubclassChoiceLevel;
}

std::string BaseSprite(const Player& player) {
    // A class "mage" without a sprite of its own gives "mage", or "mage_f" for a female character.
    return player.Class->Sprite.value_or(player.Class->Id) + (player.Female ? "_f" : "");
}

}  // namespace Tessaril::StandIn::Figures
