#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shared/definitions/monster_definition.h"
#include "shared/formulas/progression.h"
#include "shared/network/transport.h"
#include "shared/protocol/buff_messages.h"
#include "shared/protocol/item_messages.h"
#include "shared/protocol/loot_messages.h"
#include "shared/protocol/npc_messages.h"
#include "shared/protocol/opcode.h"
#include "shared/protocol/world_messages.h"
#include "shared/rules/catalog.h"
#include "shared/rules/food_rules.h"
#include "shared/rules/guild_rules.h"
#include "shared/rules/party_rules.h"
#include "tools/standin/game_map.h"
#include "tools/standin/tables.h"

namespace Tessaril::StandIn {

using EntityId = std::int64_t;
/// A moment of the game clock, in milliseconds.
using Moment = std::int64_t;

/// Anything that has a place in the world.
struct Entity {
    EntityId Id = 0;
    const GameMap* Map = nullptr;
    Position At{};
    Direction Facing = Direction::South;
};

struct Npc : Entity {
    const NpcDefinition* Kind = nullptr;
};

struct Monster : Entity {
    const MonsterDefinition* Kind = nullptr;
    const SpawnArea* Home = nullptr;  ///< None for one that a test placed.
    int Hp = 0;
    EntityId Prey = 0;
    Moment NextStepAt = 0;
    Moment NextAttackAt = 0;
    Moment ReturnsAt = 0;  ///< Of a dead one.
};

struct Corpse : Entity {
    const MonsterDefinition* Kind = nullptr;
    Moment DiedAt = 0;
    std::vector<LootItem> Items{};
};

struct Party {
    std::vector<EntityId> Members;  ///< The leader comes first.
    PartyXpMode Mode = PartyXpMode::ByDamage;
};

struct Guild {
    std::string Name;
    std::string Tag;
    std::string Motd{};
    std::map<EntityId, GuildRank> Members{};
};

struct Skill {
    int Level = Progression::StartingSkill;
    std::int64_t Tries = 0;
};

struct Buff {
    Moment Until = 0;
    std::vector<StatModifier> Stats;
};

/// A spell that waits for its caster to come within range.
struct PendingCast {
    const SpellDefinition* Spell = nullptr;
    EntityId Target = 0;
    Moment Until = 0;
};

/// What lasts only while a character is in the game.
struct Visit {
    IConnection* Connection = nullptr;

    // What its client has been told.
    std::map<EntityId, EntitySnapshot> Looks{};
    std::map<EntityId, bool> CorpseHasLoot{};
    std::vector<Frame> Views{};

    Moment StepsEndAt = 0;
    Moment PassagesOpenAt = 0;
    EntityId Target = 0;
    std::optional<PendingCast> Cast{};
    CombatMode Mode = CombatMode::Peaceful;
    EntityId TalkingTo = 0;
    std::vector<const DialogOption*> Answers{};
    std::set<std::pair<Opcode, EntityId>> Invitations{};  ///< The message that brought each, and its sender.
};

struct Player : Entity {
    std::string Name;
    std::string Email;
    bool Female = false;
    bool Newcomer = true;
    const ClassDefinition* Class = nullptr;  ///< The subclass, once one is chosen.

    int Level = 1;
    std::int64_t Experience = 0;
    int Hp = 0;
    int Mana = 0;
    std::map<SkillType, Skill> Skills;
    std::vector<QuestView> Quests;

    std::int64_t Gold = 0;
    std::int64_t BankGold = 0;
    std::int64_t Lumos = 0;
    std::vector<ItemView> Equipment;
    std::vector<ItemView> Backpack;
    std::vector<ItemView> Depot;

    PremiumPlan Plan = PremiumPlan::None;
    bool GiftClaimed = false;
    std::map<std::int64_t, int> OffersBought;
    OwnedKeys Owned;
    std::string Mount;
    std::string Outfit;

    std::map<std::string, Buff> Buffs;
    std::string Food;
    FoodRules::Meal Meal;
    std::map<std::string, Moment> SpellReadyAt;
    Moment NextAttackAt = 0;
    Moment NextPotionAt = 0;
    Moment NextRegenAt = 0;
    Moment FightEndsAt = 0;
    Moment RevivesAt = 0;  ///< While dead.

    std::set<EntityId> Friends;
    std::set<EntityId> Blocked;
    std::shared_ptr<StandIn::Party> Party;
    std::shared_ptr<StandIn::Guild> Guild;

    StandIn::Visit Visit;

    bool Online() const { return Visit.Connection != nullptr; }
    const std::string& BaseClassId() const { return Class->ParentClass ? *Class->ParentClass : Class->Id; }
};

}  // namespace Tessaril::StandIn
