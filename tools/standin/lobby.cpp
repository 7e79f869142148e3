/*
 * Answers the HTTP calls made before a game connection exists. The constructor registers the
 * routes, and the handlers build JSON straight from the realm, which the game shares. Calls about
 * an account get its email from Authorize, and characters belong to whoever has the same email,
 * while events and classes are open to anyone. Play links to the game server: it issues the ticket
 * that the Gateway takes in the handshake.
 */
#include "tools/standin/lobby.h"

#include <algorithm>

#include "base/string_map.h"
#include "base/text.h"
#include "shared/rules/character_rules.h"
#include "tools/standin/game.h"
#include "tools/standin/names.h"

namespace Tessaril::StandIn {

Lobby::Lobby(Realm& realm, const Accounts& accounts, Gateway& gateway, int gamePort, Router& router)
    : _realm(realm), _accounts(accounts), _gateway(gateway), _gamePort(gamePort) {
    // The routes are registered with this object's address, so it has to stay in place while the
    // router uses them.
    router.Add("GET /worlds", this, &Lobby::Worlds);
    router.Add("GET /events", this, &Lobby::Events);
    router.Add("GET /classes", this, &Lobby::Classes);
    router.Add("GET /characters", this, &Lobby::Characters);
    router.Add("POST /characters", this, &Lobby::Create);
    router.Add("POST /characters/*/delete", this, &Lobby::Delete);
    router.Add("POST /characters/*/play", this, &Lobby::Play);
}

// The online figure counts players of all accounts, but the characters figure only the caller's.
JsonArray Lobby::Worlds(const Call& call) const {
    return JsonArray().Add(JsonObject()
                               .Set("id", WorldId)
                               .Set("name", WorldName)
                               .Set("region", "local")
                               .Set("pvpType", "none")
                               .Set("status", "online")
                               .Set("host", Host)
                               .Set("port", _gamePort)
                               .Set("online", std::ranges::distance(_realm.OnlinePlayers()))
                               .Set("characters", CountOf(_accounts.Authorize(call)))
                               .Set("recommended", true));
}

JsonArray Lobby::Events(const Call& /*call*/) const {
    JsonArray events;
    for (const EventView& event : _realm.Events) {
        JsonArray quests;
        for (const std::string& quest : event.Quests) quests.Add(quest);
        events.Add(JsonObject()
                       .Set("id", event.Id)
                       .Set("name", event.NameKey)
                       .Set("description", event.DescriptionKey)
                       .Set("art", event.Art)
                       .Set("start", event.Start)
                       .Set("end", event.End)
                       .Set("open", event.Open)
                       .Set("login", event.AnnounceLogin)
                       .Set("popup", event.AnnouncePopup)
                       .Set("xp", event.XpBonus)
                       .Set("drop", event.DropBonus)
                       .Set("screen", event.Screen)
                       .Set("quests", quests));
    }
    return events;
}

JsonArray Lobby::Classes(const Call& /*call*/) const {
    JsonArray classes;
    for (const ClassDefinition& cls : _realm.Tables.Classes) {
        // Classes that can't be chosen at creation are left out, and Create applies the same test.
        if (CharacterRules::IsSelectableClass(cls)) classes.Add(JsonObject().Set("id", cls.Id).Set("name", cls.Name));
    }
    return classes;
}

JsonArray Lobby::Characters(const Call& call) const {
    const std::string& email = _accounts.Authorize(call);
    JsonArray characters;
    for (const auto& [id, player] : _realm.Players) {
        if (player.Email != email) continue;
        JsonObject record;
        record.Set("id", id)
            .Set("name", player.Name)
            .Set("level", player.Level)
            .Set("classDefId", player.BaseClassId());
        // A character whose class has a parent reports both: the base class above and its present
        // class here. Others have no subclass field.
        if (player.Class->ParentClass) record.Set("subclassDefId", player.Class->Id);
        characters.Add(record.Set("sex", player.Female ? "female" : "male").Set("locked", false));
    }
    return characters;
}

JsonObject Lobby::Create(const Call& call) {
    const std::string& email = _accounts.Authorize(call);
    const std::string name = call.Text("name");
    const std::string sex = call.Text("sex");
    // An unknown class gives null here and is refused below, after the world and the name.
    const ClassDefinition* cls = FindById(_realm.Tables.Classes, call.Text("classId"));
    // The order decides which error a call with several faults gets: an unknown world first, then
    // bad input, then conflicts with existing characters.
    Expect(call.Body["worldId"].Int() == WorldId, 404, "world.not_found");
    Expect(CharacterRules::IsValidName(name), 400, "character.invalid_name");
    Expect(cls != nullptr && CharacterRules::IsSelectableClass(*cls) && CharacterRules::IsValidSex(sex), 400,
           "character.invalid_class");
    // Names are unique across all accounts, not only within the caller's.
    Expect(_realm.FindByName(name) == nullptr, 409, "character.name_taken");
    // Counts the characters before the new one, so an account one short of the cap can still
    // create its last.
    Expect(CountOf(email) < PremiumPlans::MaxCharactersCap, 409, "character.limit_reached");
    return JsonObject().Set("id", Game::Create(_realm, name, email, *cls, sex == "female").Id);
}

void Lobby::Delete(const Call& call) {
    // Named has already checked that the character is the caller's, so only the confirmation and
    // the online state are left.
    Player& player = Named(call);
    // Upper and lower case don't matter here: "bram" confirms "Bram".
    Expect(Text::EqualsIgnoreCase(call.Text("confirmName"), player.Name), 400, "character.name_mismatch");
    // An online character is still tied to a connection, so it has to leave the game first.
    Expect(!player.Online(), 409, "character.online");
    Game::Delete(_realm, player);
}

JsonObject Lobby::Play(const Call& call) {
    // Being online is no obstacle, as the handshake disconnects the older connection. The ticket
    // holds only the id, so if the character is deleted before it is used, the handshake fails.
    return JsonObject().Set("ticket", _gateway.IssueTicket(Named(call).Id)).Set("host", Host).Set("port", _gamePort);
}

Player& Lobby::Named(const Call& call) const {
    const std::string& email = _accounts.Authorize(call);
    Player* player = Lookup(_realm.Players, call.PathId());
    // Someone else's character gets the same reply as a missing one, so the caller can't tell that
    // it exists.
    Expect(player != nullptr && player->Email == email, 404, "character.not_found");
    return *player;
}

std::int64_t Lobby::CountOf(const std::string& email) const {
    // Goes through all players on each call, as no count per account is kept.
    return std::ranges::count(_realm.Players | std::views::values, email, &Player::Email);
}

}  // namespace Tessaril::StandIn
