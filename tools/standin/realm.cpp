/*
 * Builds the game's state and answers what the rules ask of it. The constructor loads the content
 * and maps and sets out the NPCs; the other methods look up records and entities, test tiles, and
 * pass frames to the players' connections. Content lookups throw for an unknown id, whereas
 * lookups of players and monsters give null, so callers must check those.
 */
#include "tools/standin/realm.h"

#include <algorithm>

#include "base/errors.h"
#include "base/files.h"
#include "base/string_map.h"
#include "base/text.h"
#include "base/text_fill.h"
#include "shared/rules/premium_plans.h"
#include "shared/world/view_range.h"
#include "tools/standin/samples.h"

namespace Tessaril::StandIn {
namespace {

template <class Record>
const Record& Known(const std::vector<Record>& records, std::string_view id) {
    if (const Record* record = FindById(records, id)) return *record;
    throw ArgumentError(Text::Concat("The content has no \"", id, "\"."));
}

}  // namespace

// Members are initialised in the order of their declaration, so `Options` must stay first: the
// tables, maps and events read it, and the parameter has been moved from by then.
Realm::Realm(StandIn::Options options)
    : Options(std::move(options)),
      Tables(Files::Join(Options.AssetFolder, "Content")),
      Maps(LoadMaps(Files::Join(Options.AssetFolder, "Content"))),
      Plans(PremiumPlans::Defaults()),
      Cosmetics(Catalog::Defaults()),
      Events(Options.Event ? 1 : 0, Samples::Festival()) {
    // Emptiness is tested first, because `HomeMap` takes the front of the list.
    if (Maps.empty() || !HomeMap().Respawn) throw InvalidDataError("The first map has no respawn point.");
    for (const GameMap& map : Maps) {
        for (const NpcSpot& spot : map.Npcs) {
            // NPCs draw from the same counter as monsters, so the two never share an id; the first
            // NPC gets 1001.
            const EntityId id = NextId++;
            Npcs[id] = {{id, &map, spot.At}, &Known(Tables.Npcs, spot.NpcId)};
        }
    }
}

// A character that exists but is offline counts as not found; `FindByName` returns it all the
// same.
Player* Realm::FindOnline(EntityId id) {
    Player* player = Lookup(Players, id);
    return player != nullptr && player->Online() ? player : nullptr;
}

Player* Realm::FindByName(std::string_view name) {
    for (auto& [id, player] : Players) {
        if (Text::EqualsIgnoreCase(player.Name, name)) return &player;
    }
    return nullptr;
}

Monster* Realm::FindLiving(EntityId id) {
    Monster* monster = Lookup(Monsters, id);
    return monster != nullptr && monster->Hp > 0 ? monster : nullptr;
}

const ItemDefinition& Realm::Item(std::string_view id) const {
    return Known(Tables.Items, id);
}

const GameMap& Realm::Map(std::string_view id) const {
    return Known(Maps, id);
}

const PlanBenefits& Realm::PlanOf(const Player& player) const {
    const PlanBenefits* plan = FindById(Plans, static_cast<int>(player.Plan));
    // An unlisted plan falls back to the first one, so the caller always gets benefits.
    return plan != nullptr ? *plan : Plans.front();
}

bool Realm::IsOccupied(const GameMap& map, Position tile) const {
    const auto here = [&](const Entity& entity) { return entity.Map == &map && entity.At == tile; };
    // Dead monsters and offline characters stay in their tables but do not take up a tile. A
    // character whose `Map` is null takes up none either, which `Teleport` relies on.
    return std::ranges::any_of(Npcs | std::views::values, here) ||
           std::ranges::any_of(Monsters | std::views::values, [&](const Monster& m) { return m.Hp > 0 && here(m); }) ||
           std::ranges::any_of(Players | std::views::values, [&](const Player& p) { return p.Online() && here(p); });
}

void Realm::Send(const Player& player, const Frame& frame) const {
    // `Online` is tested before the connection is used. `Silent` drops frames for everyone, while
    // the state still changes.
    if (player.Online() && !Silent) player.Visit.Connection->Send(frame);
}

void Realm::Announce(const Entity& source, const Frame& frame) {
    for (const Player& player : OnlinePlayers()) {
        // Sight is judged from where the source stands at this moment, so calling this before or
        // after a move can reach different players.
        if (Sees(player, source)) Send(player, frame);
    }
}

void Realm::Print(std::string_view line) const {
    if (Options.Print) Options.Print(line);
}

bool Sees(const Entity& viewer, const Entity& other) {
    return viewer.Map == other.Map && ViewRange::CanSee(viewer.At, other.At);
}

bool Reaches(const Entity& from, const Entity& to, int range) {
    // The maps are compared first, since equal coordinates on two maps say nothing about nearness.
    // A target exactly `range` away is still reached.
    return from.Map == to.Map && from.At.DistanceTo(to.At) <= range && from.Map->Grid.HasLineOfSight(from.At, to.At);
}

}  // namespace Tessaril::StandIn
