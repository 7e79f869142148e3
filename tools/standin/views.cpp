/*
 * Keeps each client's picture of the realm up to date by sending differences. For every online
 * player, `Sync` works out which entities, corpses and personal views the client should have,
 * compares them with what `Visit` remembers, sends what differs and stores the new state.
 * `EnterWorld` starts a stay on a map by sending the player's own snapshot and forgetting the
 * surroundings. `Visit` must therefore match what was sent: a change to one without the other
 * leaves the client with an outdated picture.
 */
#include "tools/standin/views.h"

#include "base/numbers.h"
#include "base/string_map.h"
#include "shared/formulas/combat_rules.h"
#include "shared/formulas/experience_table.h"
#include "shared/protocol/combat_messages.h"
#include "shared/protocol/friend_messages.h"
#include "shared/protocol/guild_messages.h"
#include "shared/protocol/party_messages.h"
#include "shared/protocol/plan_messages.h"
#include "shared/protocol/progression_messages.h"
#include "shared/protocol/spell_messages.h"
#include "tools/standin/cosmetics.h"
#include "tools/standin/figures.h"
#include "tools/standin/items.h"
#include "tools/standin/loot.h"

namespace Tessaril::StandIn::Views {
namespace {

constexpr int MapVersion = 1;

// Rounds up, so that a wounded creature never shows 0 while it has health: 1 of 500 is 0.2 percent
// and gives 1. Values above the maximum give 100. `max` must not be 0.
std::uint8_t Percent(int value, int max) {
    return static_cast<std::uint8_t>(Clamp(CeilToInt(100.0 * value / max), 0, 100));
}

// The part common to players, NPCs and monsters. A maximum of 0 stands for something without
// health, as NPCs are passed, and shows as 100 percent. The speed is the monsters' base value,
// which the overload for players replaces.
EntitySnapshot Snapshot(const Entity& entity, EntityKind kind, const std::string& name, std::string sprite, int hp,
                        int maxHp) {
    return {.Id = entity.Id,
            .Kind = kind,
            .Name = name,
            .Position = entity.At,
            .Direction = entity.Facing,
            .TilesPerSecond = CombatRules::MonsterBaseTilesPerSecond,
            .HealthPercent = maxHp > 0 ? Percent(hp, maxHp) : std::uint8_t{100},
            .Sprite = std::move(sprite),
            .Hp = hp,
            .MaxHp = maxHp};
}

EntitySnapshot Snapshot(const Realm& realm, const Player& player) {
    EntitySnapshot snapshot = Snapshot(player, EntityKind::Player, player.Name, Cosmetics::Sprite(realm, player),
                                       player.Hp, Figures::MaxHp(realm, player));
    snapshot.TilesPerSecond = Figures::TilesPerSecond(realm, player);
    snapshot.Mount = player.Mount;
    if (player.Guild) snapshot.GuildTag = player.Guild->Tag;
    return snapshot;
}

/// Steps and wounds have messages of their own; any other change takes a new spawn.
bool LookAlike(const EntitySnapshot& a, const EntitySnapshot& b) {
    // Position and health are left out on purpose. A new snapshot field that can change during a
    // visit and has no message of its own must be compared here, or clients would keep the old
    // value.
    return a.Sprite == b.Sprite && a.Mount == b.Mount && a.GuildTag == b.GuildTag &&
           a.TilesPerSecond == b.TilesPerSecond;
}

// Collects what the viewer sees now, then compares it by id with what the client knows. If the
// client knows 1, 2 and 5 and now sees 2, 5 and 7, then 1 is despawned, 7 is spawned, and 2 and 5
// are sent again if their look changed.
void SyncEntities(Realm& realm, Player& viewer) {
    std::map<EntityId, EntitySnapshot> looks;
    for (const Player& player : realm.OnlinePlayers()) {
        if (Sees(viewer, player)) looks[player.Id] = Snapshot(realm, player);
    }
    for (const auto& [id, npc] : realm.Npcs) {
        if (Sees(viewer, npc)) looks[id] = Snapshot(npc, EntityKind::Npc, npc.Kind->Name, npc.Kind->Sprite, 0, 0);
    }
    for (const auto& [id, monster] : realm.Monsters) {
        // A monster at 0 health counts as gone even while it is still in `realm.Monsters`, so its
        // death despawns it.
        if (monster.Hp == 0 || !Sees(viewer, monster)) continue;
        const MonsterDefinition& kind = *monster.Kind;
        looks[id] = Snapshot(monster, EntityKind::Monster, kind.Name, *kind.Sprite, monster.Hp, kind.Hp);
    }

    for (const auto& [id, look] : viewer.Visit.Looks) {
        if (!looks.contains(id)) realm.Send(viewer, WorldMessages::EntityDespawn(id));
    }
    for (const auto& [id, look] : looks) {
        const EntitySnapshot* known = Lookup(viewer.Visit.Looks, id);
        // A changed look is sent as another spawn of the same id, with no despawn before it.
        if (known == nullptr || !LookAlike(*known, look)) realm.Send(viewer, WorldMessages::EntitySpawn(look));
    }
    // Stored even when nothing was sent, so that entities which merely moved are remembered at
    // their new place.
    viewer.Visit.Looks = std::move(looks);
}

// Remembers one fact for each corpse in view, whether it holds loot. A corpse is announced when it
// comes into view and again when that fact changes, as when the last item is taken.
void SyncCorpses(const Realm& realm, Player& viewer) {
    std::map<EntityId, bool> hasLoot;
    for (const auto& [id, corpse] : realm.Corpses) {
        if (!Sees(viewer, corpse)) continue;
        hasLoot[id] = !corpse.Items.empty();
        const bool* known = Lookup(viewer.Visit.CorpseHasLoot, id);
        if (known != nullptr && *known == hasLoot[id]) continue;
        // The age goes along with the full lifetime: a corpse that died at 10000 and is sent at
        // 14000 has an age of 4000. The age isn't compared, or each pass would send the corpse
        // again.
        realm.Send(viewer,
                   LootMessages::CorpseSpawn({id, corpse.At, *corpse.Kind->Sprite, corpse.Kind->Name, hasLoot[id],
                                              Saturate<int>(realm.Now - corpse.DiedAt), Loot::CorpseLifeMs}));
    }
    // Covers both corpses that have vanished and those the viewer no longer sees.
    for (const auto& [id, had] : viewer.Visit.CorpseHasLoot) {
        if (!hasLoot.contains(id)) realm.Send(viewer, LootMessages::CorpseDespawn(id));
    }
    viewer.Visit.CorpseHasLoot = std::move(hasLoot);
}

Frame CatalogOf(const Realm& realm, const Player& player) {
    return PlanMessages::Catalog(realm.Cosmetics, std::vector(player.Owned.begin(), player.Owned.end()));
}

// Spells and subclasses are tested in table order, so the frame stays equal, and isn't sent again,
// until an answer changes.
Frame InfoOf(const Realm& realm, const Player& player) {
    PlayerInfo info{.ClassId = player.Class->Id, .Premium = player.Plan != PremiumPlan::None, .Plan = player.Plan};
    for (const SpellDefinition& spell : realm.Tables.Spells) {
        if (Figures::Knows(player, spell)) info.KnownSpells.push_back(spell.Id);
    }
    for (const ClassDefinition& subclass : realm.Tables.Classes) {
        if (Figures::MayBecome(player, subclass)) info.SubclassOptions.push_back(subclass.Id);
    }
    return SpellMessages::PlayerInfo(info);
}

Frame StatsOf(const Realm& realm, const Player& player) {
    // At the highest level there is no next one, so both experience thresholds are then the same.
    const int nextLevel = std::min(player.Level + 1, ExperienceTable::MaxLevel);
    const int maxHp = Figures::MaxHp(realm, player);
    const int maxMana = Figures::MaxMana(realm, player);
    // Health and mana are capped for display, since the maximum can fall below the stored value:
    // 120 health with a maximum of 100 is sent as 100, and the player's own value stays.
    return CombatMessages::StatsUpdate({player.Level, player.Experience, ExperienceTable::TotalXpFor(player.Level),
                                        ExperienceTable::TotalXpFor(nextLevel), std::min(player.Hp, maxHp), maxHp,
                                        std::min(player.Mana, maxMana), maxMana, player.Gold});
}

Frame SheetOf(const Realm& realm, const Player& player) {
    const DamageRange damage = Figures::AttackDamage(realm, player);
    CharacterSheet sheet{.AttackSkill = Figures::AttackSkill(realm, player),
                         .DamageMin = damage.Min,
                         .DamageMax = damage.Max,
                         .AttackIntervalMs = Figures::AttackIntervalMs(realm, player),
                         .CritPermille = RoundToInt(Figures::CritChance(realm, player) * 1000),
                         .Defense = Figures::Defense(realm, player)};
    // The index doubles as the `AttributeType`, so `AttributeNames` must list them all in order.
    // Fractions are cut: 12.9 shows as 12.
    for (std::size_t i = 0; i < std::size(AttributeNames); ++i) {
        const auto type = static_cast<AttributeType>(i);
        sheet.Attributes.push_back({type, FloorToInt(Figures::Attribute(realm, player, type))});
    }
    for (const SkillType type : Progression::Skills) {
        const auto [level, tries] = Figures::SkillOf(player, type);
        sheet.Skills.push_back(
            {type, level, Progression::SkillPercent(level, tries, Figures::SkillMultiplier(player, type))});
    }
    return ProgressionMessages::Sheet(sheet);
}

// Having no party still gives a frame, which tells the client when the player has left one. The
// first member is the leader. Members are looked up with `at`, which throws if a party names
// someone missing from `realm.Players`.
Frame PartyOf(const Realm& realm, const Player& player) {
    if (!player.Party) return PartyMessages::Closed();
    PartyState party{.LeaderId = player.Party->Members.front(), .Mode = player.Party->Mode};
    for (const EntityId id : player.Party->Members) {
        const Player& member = realm.Players.at(id);
        party.Members.push_back({id, member.Name, member.Level, member.Class->Id,
                                 Percent(member.Hp, Figures::MaxHp(realm, member)),
                                 Percent(member.Mana, Figures::MaxMana(realm, member)), Sees(player, member)});
    }
    return PartyMessages::Update(party);
}

// Goes through all players, so the lists follow the order of `realm.Players`. The last field of a
// friend is the id while online and 0 while offline.
Frame FriendsOf(const Realm& realm, const Player& player) {
    FriendList list;
    for (const auto& [id, other] : realm.Players) {
        if (player.Friends.contains(id)) {
            list.Friends.push_back({id, other.Name, other.Level, other.Class->Id, other.Online() ? id : 0});
        }
        if (player.Blocked.contains(id)) list.Blocked.push_back({id, other.Name});
    }
    return FriendMessages::List(list);
}

Frame GuildOf(const Realm& realm, const Player& player) {
    if (!player.Guild) return GuildMessages::Info({});
    const Guild& guild = *player.Guild;
    // `at` relies on the player being listed in their own guild; otherwise it throws.
    GuildState state{guild.Name, guild.Tag, guild.Motd, guild.Members.at(player.Id)};
    for (const auto& [id, rank] : guild.Members) {
        const Player& member = realm.Players.at(id);
        state.Members.push_back({id, member.Name, member.Level, member.Class->Id, rank, member.Online() ? id : 0});
    }
    return GuildMessages::Info(state);
}

// Builds all frames on every pass and compares them by position with those sent last. The list
// must therefore keep its length and order from pass to pass: a view that doesn't apply needs an
// empty frame in its place, as party and guild have, and must not be skipped.
void SyncOwnViews(const Realm& realm, Player& player) {
    const std::vector<Frame> views{
        PlanMessages::Config(realm.Plans),
        CatalogOf(realm, player),
        EventMessages::List(realm.Events),
        InfoOf(realm, player),
        ItemMessages::InventoryUpdate(Items::Inventory(realm, player)),
        SheetOf(realm, player),
        PvpMessages::Status({.Mode = player.Visit.Mode, .PendingMode = player.Visit.Mode}),
        NpcMessages::Quests(player.Quests),
        LootMessages::NearbyLoot(Loot::Nearby(realm, player)),
        PartyOf(realm, player),
        FriendsOf(realm, player),
        GuildOf(realm, player),
        // Last, so that a client that has its figures has everything.
        StatsOf(realm, player),
    };
    const std::vector<Frame>& told = player.Visit.Views;
    for (std::size_t i = 0; i < views.size(); ++i) {
        // An empty `told` means that nothing was sent yet, so everything goes out; the test also
        // keeps `told[i]` from being read then.
        if (told.empty() || told[i] != views[i]) realm.Send(player, views[i]);
    }
    player.Visit.Views = views;
}

}  // namespace

void EnterWorld(Realm& realm, Player& player) {
    const EntitySnapshot self = Snapshot(realm, player);
    realm.Send(player, WorldMessages::EnterWorld(player.Map->Id, MapVersion, self));
    // `Sync` alone wouldn't correct these viewers, because `LookAlike` ignores the position.
    // Viewers who lose or gain sight of the player are left to `Sync`, which despawns or spawns
    // them.
    for (const Player& viewer : realm.OnlinePlayers()) {
        // Those who keep it in view would still have it on its old tile.
        const bool stale = &viewer != &player && viewer.Visit.Looks.contains(player.Id) && Sees(viewer, player);
        if (stale) realm.Send(viewer, WorldMessages::EntitySpawn(self));
    }
    // The client has just been sent its own snapshot, so that one is recorded. The rest is
    // forgotten, and the next `Sync` sends all surroundings anew. `Visit.Views` stays, as the
    // personal views don't depend on this reset.
    player.Visit.Looks = {{player.Id, self}};
    player.Visit.CorpseHasLoot.clear();
}

void Sync(Realm& realm) {
    // `Visit` isn't touched while silent, so the first pass afterwards sends whatever has changed
    // in the meantime.
    if (realm.Silent) return;
    for (Player& player : realm.OnlinePlayers()) {
        SyncEntities(realm, player);
        SyncCorpses(realm, player);
        SyncOwnViews(realm, player);
    }
}

}  // namespace Tessaril::StandIn::Views
