/*
 * Runs the game, its HTTP services and its TCP listener in one process, and gives the caller a
 * handle to steer and inspect them. Packets, requests, clock ticks and calls from outside come in
 * on different threads and meet at the mutex in Parts. Change runs an action under that mutex and
 * then syncs the clients, while plain queries lock and copy their result out. The mutex is not
 * recursive, so nothing that runs under it may call a locking member again.
 */
#include "tools/standin/standin.h"

#include <thread>

#include "base/numbers.h"
#include "base/string_map.h"
#include "base/text_fill.h"
#include "tools/standin/content_service.h"
#include "tools/standin/cosmetics.h"
#include "tools/standin/game.h"
#include "tools/standin/http_server.h"
#include "tools/standin/items.h"
#include "tools/standin/lobby.h"
#include "tools/standin/monsters.h"
#include "tools/standin/movement.h"
#include "tools/standin/request_faults.h"
#include "tools/standin/support_desk.h"
#include "tools/standin/tcp_listener.h"
#include "tools/standin/views.h"
#include "tools/standin/vitals.h"

namespace Tessaril::StandIn {
namespace {

/// After a longer stall, such as a suspended machine, the game goes on rather than catching up.
constexpr std::int64_t LongestCatchUpMs = 1000;

// The reference points into the realm's player table, so use it only while the lock is held.
Player& Character(Realm& realm, EntityId id) {
    if (Player* player = Lookup(realm.Players, id)) return *player;
    throw ArgumentError(Text::Concat("There is no character ", id, "."));
}

// Builds a copy that shares nothing the caller could change in the player, so it can outlive the
// lock. Edit also relies on this to compare before with after.
CharacterState StateOf(const Realm& realm, const Player& player) {
    return {.MapId = player.Map->Id,
            .Position = player.At,
            .Level = player.Level,
            .Hp = player.Hp,
            .Mana = player.Mana,
            .Gold = player.Gold,
            .BankGold = player.BankGold,
            .Lumos = player.Lumos,
            .Plan = player.Plan,
            .Online = player.Online(),
            .Experience = player.Experience,
            .TargetId = player.Visit.Target,
            .Inventory = Items::Inventory(realm, player)};
}

}  // namespace

/// One mutex guards it all: the game, the services and what the tests have asked for.
struct Server::Parts {
    explicit Parts(Options options) : Realm(std::move(options)) {
        if (Realm.Options.Monsters) Monsters::Populate(Realm);

        // Both handlers are attached before the listener starts, so that no early packet or
        // disconnect goes unheard.
        Listener.PacketReceived().Add(
            [this](IConnection& connection, BodyView body) { Change([&] { Gateway.Receive(connection, body); }); });
        Listener.Disconnected().Add([this](IConnection& connection, DisconnectReason /*reason*/) {
            Change([&] { Gateway.Forget(connection); });
        });
        // Port 0 lets the system choose a free port, which is known only from here on. That is why
        // the lobby is built after this line.
        Listener.Start(0);
        Lobby.emplace(Realm, Accounts, Gateway, Listener.Port(), Router);
        // Requests can arrive as soon as this exists, so the lobby, which is handed the router,
        // has to be in place first.
        Http.emplace(Realm.Options.Port, [this](const Request& request) { return Serve(request); });
        if (Realm.Options.RealTime) Clock = std::jthread([this](const std::stop_token& stop) { KeepTime(stop); });
    }

    // Clears the faults while the members are still whole, so that a request waiting on one does
    // not hold up the HTTP server's end. The lock is released when this body ends, before the
    // members are destroyed, because their threads may need it to finish.
    ~Parts() {
        const std::scoped_lock lock(Mutex);
        Faults.Clear();
    }

    /// Runs `change` under the lock, and tells the clients what came of it.
    template <class Action>
    void Change(Action change) {
        const std::scoped_lock lock(Mutex);
        change();
        // This is skipped when the change throws. The exception goes on to the caller and the lock
        // is released on the way.
        Views::Sync(Realm);
    }

    template <class Action>
    void WithConnection(EntityId character, Action action) {
        Change([&] {
            // An unknown character throws, while one that is not in the game is passed over in
            // silence.
            if (IConnection* connection = Character(Realm, character).Visit.Connection) action(*connection);
        });
    }

    Reply Serve(const Request& request) {
        std::unique_lock lock(Mutex);
        // Recording comes before the faults, so a request that is held, delayed or overridden
        // still shows up in Requests.
        if (Realm.Options.Record) Requests.push_back(request);
        if (Realm.Options.Trace) Realm.Print(request.Method + " " + request.Path);
        // Apply gets the lock itself, as a unique_lock that can be released during a wait. If
        // other threads could not take it meanwhile, Restore could never end a hold.
        const std::optional<Reply> override = Faults.Apply(request, lock);
        return override ? *override : Router.Serve(request);
    }

    void Advance(std::int64_t ms) {
        const std::scoped_lock lock(Mutex);
        Game::Advance(Realm, ms);
        // Waiting tickets are measured against the game clock, so they are looked at after it has
        // moved.
        Support.AnswerWaiting();
    }

    void KeepTime(const std::stop_token& stop) {
        using namespace std::chrono;
        for (auto last = steady_clock::now(); !stop.stop_requested();) {
            std::this_thread::sleep_for(milliseconds(Game::TickMs));
            const auto passed = duration_cast<milliseconds>(steady_clock::now() - last);
            // Adding the whole milliseconds, instead of reading the clock again, keeps the
            // fraction for the next round: after 50.7 ms the game gets 50 and 0.7 stays in the
            // account.
            last += passed;
            // After a stall of 8000 ms the game moves by 1000. The other 7000 are gone for good,
            // since `last` has already moved past them.
            Advance(std::min<std::int64_t>(passed.count(), LongestCatchUpMs));
        }
    }

    std::mutex Mutex;
    // Gateway, Accounts and Support take the realm, and Accounts, Support and Content the router,
    // when they are initialized, so both must be declared ahead of them.
    StandIn::Realm Realm;
    StandIn::Gateway Gateway{Realm};
    StandIn::Router Router;
    StandIn::Accounts Accounts{Realm, Router};
    SupportDesk Support{Realm, Accounts, Router};
    ContentService Content{Router};
    // Optional because it needs the listener's port, which does not exist until the constructor
    // body has started the listener.
    std::optional<StandIn::Lobby> Lobby;
    RequestFaults Faults;
    std::vector<Request> Requests;

    // Those with threads come last, and so stop first.
    TcpListener Listener;
    std::optional<HttpServer> Http;
    // As the last member it is destroyed first: jthread asks KeepTime to stop and joins it while
    // everything that a tick touches is still alive.
    std::jthread Clock;
};

Server::Server(Options options) : _parts(std::make_unique<Parts>(std::move(options))) {}

Server::~Server() = default;

std::string Server::Url() const {
    return Text::Concat("http://", Host, ":", _parts->Http->Port());
}

int Server::GamePort() const {
    return _parts->Listener.Port();
}

std::int64_t Server::AddCharacter(const NewCharacter& character) {
    const std::scoped_lock lock(_parts->Mutex);
    const ClassDefinition* cls = FindById(_parts->Realm.Tables.Classes, character.ClassId);
    // Checking the class before the account means that a wrong class id leaves no new account
    // behind.
    if (cls == nullptr) throw ArgumentError(Text::Concat("There is no class \"", character.ClassId, "\"."));
    const std::string& email = _parts->Accounts.Ensure(character.Email, DemoPassword).Email;
    return Game::Create(_parts->Realm, character.Name, email, *cls, character.Female).Id;
}

std::int64_t Server::FindCharacter(std::string_view name) const {
    const std::scoped_lock lock(_parts->Mutex);
    const Player* player = _parts->Realm.FindByName(name);
    return player != nullptr ? player->Id : 0;
}

std::string Server::Code(std::string_view email) const {
    const std::scoped_lock lock(_parts->Mutex);
    const Accounts::Account* account = _parts->Accounts.Find(email);
    return account != nullptr ? account->Code : "";
}

void Server::ExpireSessions() {
    _parts->Change([&] { _parts->Accounts.ExpireSessions(); });
}

void Server::EnableGoogle(std::string_view clientId) {
    _parts->Change([&] { _parts->Accounts.EnableGoogle(clientId); });
}

// Override, Delay and Hold each add one fault with only their own effect set. Serve consults them
// before the router, and Restore finds them by the text of the route.
void Server::Override(std::string_view route, Reply reply) {
    _parts->Change([&] { _parts->Faults.Add({.Route = std::string(route), .Answer = std::move(reply)}); });
}

void Server::Delay(std::string_view route, double seconds) {
    _parts->Change([&] { _parts->Faults.Add({.Route = std::string(route), .DelaySeconds = seconds}); });
}

void Server::Hold(std::string_view route) {
    _parts->Change([&] { _parts->Faults.Add({.Route = std::string(route), .Held = true}); });
}

void Server::Restore(std::string_view route) {
    _parts->Change([&] { _parts->Faults.Remove(route); });
}

std::vector<Request> Server::Requests(std::string_view route) const {
    const std::scoped_lock lock(_parts->Mutex);
    std::vector<Request> requests;
    for (const Request& request : _parts->Requests) {
        // Routes follow the same rules as in the router, so "GET /worlds" leaves out a POST to
        // that path.
        if (route.empty() || Matches(route, request)) requests.push_back(request);
    }
    return requests;
}

void Server::Publish(std::string_view path, std::string_view bytes, std::string_view hash) {
    _parts->Change([&] { _parts->Content.Publish(path, bytes, hash); });
}

void Server::Unpublish(std::string_view path) {
    _parts->Change([&] { _parts->Content.Unpublish(path); });
}

void Server::StaffReply(std::int64_t ticket, std::string_view text) {
    _parts->Change([&] { _parts->Support.StaffReply(ticket, text); });
}

std::vector<Body> Server::Received(Opcode opcode) const {
    const std::scoped_lock lock(_parts->Mutex);
    return _parts->Gateway.Received(opcode);
}

void Server::Send(std::int64_t character, const Frame& frame) {
    SendRaw(character, frame.Data());
}

void Server::SendRaw(std::int64_t character, ByteSpan bytes) {
    _parts->WithConnection(character, [&](IConnection& connection) { TcpListener::SendRaw(connection, bytes); });
}

void Server::Drop(std::int64_t character) {
    _parts->WithConnection(character, [&](IConnection& connection) {
        TcpListener::Drop(connection);
        // Forgetting the connection here, and not only when the listener reports the close, takes
        // the character out of the game before this returns.
        _parts->Gateway.Forget(connection);
    });
}

void Server::Kick(std::int64_t character, DisconnectReason reason, std::string_view text) {
    _parts->WithConnection(character, [&](IConnection& connection) {
        if (reason == DisconnectReason::Kicked)
            connection.Send(ItemMessages::SystemMessage("system.admin_kicked", text));
        if (reason == DisconnectReason::Banned)
            connection.Send(ItemMessages::SystemMessage("system.admin_banned", text));
        // The notice has to be sent before this, while the connection is still open.
        connection.Disconnect(reason);
        _parts->Gateway.Forget(connection);
    });
}

void Server::SetSilent(bool silent) {
    _parts->Change([&] { _parts->Realm.Silent = silent; });
}

void Server::RefuseLogout(int seconds) {
    _parts->Change([&] { _parts->Realm.LogoutRefusalSeconds = seconds; });
}

void Server::Advance(double seconds) {
    // The game counts whole milliseconds, so 0.25 seconds becomes 250. With real time on, this
    // comes on top of what the clock thread adds.
    _parts->Advance(RoundToInt<std::int64_t>(seconds * 1000));
}

CharacterState Server::State(std::int64_t character) const {
    const std::scoped_lock lock(_parts->Mutex);
    return StateOf(_parts->Realm, Character(_parts->Realm, character));
}

// The callback edits a copy, so if it throws, the player is left as it was. Differences are then
// carried over one by one, through the game's own functions for level, plan and place.
void Server::Edit(std::int64_t character, const std::function<void(CharacterState&)>& change) {
    _parts->Change([&] {
        Realm& realm = _parts->Realm;
        Player& player = Character(realm, character);
        const CharacterState before = StateOf(realm, player);
        CharacterState after = before;
        change(after);

        // The level goes first, and health and mana follow only if the callback changed them.
        // Raising just the level from 5 to 6 therefore keeps whatever SetLevel makes of both,
        // instead of writing the old values back.
        if (after.Level != before.Level) Vitals::SetLevel(realm, player, after.Level);
        if (after.Hp != before.Hp) player.Hp = std::max(0, after.Hp);
        if (after.Mana != before.Mana) player.Mana = after.Mana;
        player.Gold = after.Gold;
        player.BankGold = after.BankGold;
        player.Lumos = after.Lumos;
        Cosmetics::SetPlan(realm, player, after.Plan);
        // Without this check, an edit of nothing but gold would also teleport the character to
        // where it stands.
        if (after.MapId != before.MapId || after.Position != before.Position) {
            Movement::Teleport(realm, player, realm.Map(after.MapId), after.Position);
        }
    });
}

// Without a map this means the starting map, not the one the character is on. Placing it exactly
// where it already stands does nothing.
void Server::Place(std::int64_t character, Position position, std::string_view mapId) {
    Edit(character, [&](CharacterState& state) {
        state.MapId = mapId;
        state.Position = position;
    });
}

void Server::Give(std::int64_t character, std::string_view itemId, int quantity) {
    Realm& realm = _parts->Realm;
    _parts->Change([&] { Items::Give(realm, Character(realm, character), Items::Plain(realm, itemId, quantity)); });
}

std::int64_t Server::PlaceMonster(std::string_view kind, Position position, int hp, std::string_view mapId) {
    EntityId id = 0;
    _parts->Change([&] {
        Monster& monster = Monsters::Place(_parts->Realm, kind, _parts->Realm.Map(mapId), position);
        if (hp > 0) monster.Hp = hp;
        // The id is copied out because the reference to the monster should not be used once the
        // lock is gone.
        id = monster.Id;
    });
    return id;
}

// Compares the id of the NPC's definition but returns the key of the placed entity. If one kind
// were placed more than once, the first in the table would win.
std::int64_t Server::NpcId(std::string_view npc) const {
    const std::scoped_lock lock(_parts->Mutex);
    for (const auto& [id, placed] : _parts->Realm.Npcs) {
        if (placed.Kind->Id == npc) return id;
    }
    throw ArgumentError(Text::Concat("There is no NPC \"", npc, "\"."));
}

}  // namespace Tessaril::StandIn
