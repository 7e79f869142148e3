#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared/protocol/disconnect_reason.h"
#include "shared/protocol/frame.h"
#include "shared/protocol/item_messages.h"
#include "shared/protocol/opcode.h"
#include "shared/rules/plan_benefits.h"
#include "shared/world/position.h"
#include "tools/standin/http_exchange.h"
#include "tools/standin/names.h"
#include "tools/standin/options.h"

namespace Tessaril::StandIn {

struct NewCharacter {
    std::string Name{DemoName};
    std::string Email{DemoEmail};
    std::string ClassId = "warrior";
    bool Female = true;
};

struct CharacterState {
    std::string MapId{};
    Shared::Position Position{};
    int Level = 0;
    int Hp = 0;
    int Mana = 0;
    std::int64_t Gold = 0;
    std::int64_t BankGold = 0;
    std::int64_t Lumos = 0;
    Shared::PremiumPlan Plan = Shared::PremiumPlan::None;

    // `Server::Edit` ignores changes to the rest.
    bool Online = false;
    std::int64_t Experience = 0;
    std::int64_t TargetId = 0;
    Shared::InventoryView Inventory{};
};

/// The account, content and support services and the game server, in memory and on loopback.
///
/// It listens from construction, which raises `IoError` when the port is taken, and stops at once when destroyed. Its
/// own threads answer the clients; every member may be called from any thread, and has taken effect when it returns.
/// A character's id is also its entity id. Naming a character, ticket or account that is not there raises
/// `ArgumentError`.
class Server {
public:
    explicit Server(Options options = {});
    ~Server();

    /// "http://127.0.0.1:5070": what the client takes as its server.
    std::string Url() const;
    int GamePort() const;

    // Accounts.
    /// On an account that is made with `DemoPassword` when missing. Gives the character's id.
    std::int64_t AddCharacter(const NewCharacter& character = {});
    /// 0 when there is none.
    std::int64_t FindCharacter(std::string_view name) const;
    /// The verification or reset code that the account is waiting for, else empty.
    std::string Code(std::string_view email) const;
    /// Every token answers 401 from now on.
    void ExpireSessions();
    /// Publishes the client id, and accepts an e-mail address as the ID token of its owner.
    void EnableGoogle(std::string_view clientId);

    // Requests. A route is a path, in which "*" stands for one segment and a final "**" for the rest, optionally
    // after a method:
    // "/worlds", "POST /characters", "/characters/*/play".
    /// Answers in the service's place, until `Restore`. The latest override that matches wins.
    void Override(std::string_view route, Reply reply);
    /// Answers that much later, in real time, until `Restore`.
    void Delay(std::string_view route, double seconds);
    /// Requests are recorded and then wait, unserved, until `Restore`.
    void Hold(std::string_view route);
    /// Ends the overrides, delays and holds that were made with this same route.
    void Restore(std::string_view route);
    /// The matching requests so far, oldest first; all of them without a route.
    std::vector<Request> Requests(std::string_view route = {}) const;

    // Content. Until something is published the service has no content version.
    /// Lists a file such as "Items/extra.json" in the manifest, under its own digest unless `hash` gives another.
    void Publish(std::string_view path, std::string_view bytes, std::string_view hash = {});
    void Unpublish(std::string_view path);

    // Support.
    /// Answers a ticket, and tells its author's characters that are in the game. Tickets are numbered from 1.
    void StaffReply(std::int64_t ticket, std::string_view text);

    // Game connections.
    /// The messages of one kind that have arrived from any client, oldest first.
    std::vector<Shared::Body> Received(Shared::Opcode opcode) const;
    /// These four do nothing when the character is not in the game.
    void Send(std::int64_t character, const Shared::Frame& frame);
    void SendRaw(std::int64_t character, Base::ByteSpan bytes);
    /// Closes the connection without a word.
    void Drop(std::int64_t character);
    /// Closes it with a reason. For `Kicked` and `Banned`, the staff's notice with `text` goes first.
    void Kick(std::int64_t character, Shared::DisconnectReason reason = Shared::DisconnectReason::Kicked,
              std::string_view text = {});
    /// While silent, the game server accepts connections and records messages, but neither acts nor sends.
    void SetSilent(bool silent);
    /// Refuses every logout with that many seconds of fight left; 0 leaves it to real fights again.
    void RefuseLogout(int seconds);

    // The game.
    /// Moves the game clock: attacks, monsters, regeneration, respawns.
    void Advance(double seconds);
    CharacterState State(std::int64_t character) const;
    /// Changes a character, in the game or not, and tells its client. `change` must not call the server.
    void Edit(std::int64_t character, const std::function<void(CharacterState&)>& change);
    void Place(std::int64_t character, Shared::Position position, std::string_view mapId = StartingMap);
    /// Into the backpack.
    void Give(std::int64_t character, std::string_view itemId, int quantity = 1);
    /// A "rat" or a "wolf" that waits there until it has someone to fight, always leaves loot, and does not return.
    /// `hp` 0 is its full health. Gives its entity id.
    std::int64_t PlaceMonster(std::string_view kind, Shared::Position position, int hp = 0,
                              std::string_view mapId = StartingMap);
    /// The entity id of an NPC such as "npc_priest".
    std::int64_t NpcId(std::string_view npc) const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace Tessaril::StandIn
