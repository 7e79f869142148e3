#pragma once

#include <cstdint>

// The values travel on the wire: append, never reorder.
namespace Tessaril::Shared {

enum class Rarity : std::int32_t { Common, Uncommon, Rare, Epic, Legendary, Mythic };

enum class AttributeType : std::int32_t { Strength, Dexterity, Speed, Intelligence, Vitality, Spirit };

enum class SkillType : std::int32_t { Fist, Sword, Axe, Club, Distance, Shield, Magic, Forging };

enum class ItemType : std::int32_t {
    Weapon,
    Ammunition,
    Armor,
    Shield,
    Ring,
    Amulet,
    Consumable,
    Rune,
    Material,
    Key,
    QuestItem,
    Container,
    Currency,
};

enum class EquipmentSlot : std::int32_t {
    None,
    Head,
    Body,
    Legs,
    Feet,
    MainHand,
    OffHand,
    Ring,
    Amulet,
    Ammo,
    Backpack,
};

enum class BindType : std::int32_t { None, OnPickup, OnEquip };

enum class ZoneType : std::int32_t { Safe, Normal, PvpFree, Instance };

enum class MonsterBehavior : std::int32_t { Passive, Aggressive, Fleeing };

enum class QuestStepType : std::int32_t { Kill, Collect, Talk, Deliver, Reach, KillBoss };

enum class SpellTarget : std::int32_t { Enemy, Self, Area, EnemyArea, Allies };

namespace Definitions {

/// Set apart because the protocol has a record of the same name.
enum class PvpStatus : std::int32_t { Clean, Aggressor, Murderer };

}  // namespace Definitions
}  // namespace Tessaril::Shared
