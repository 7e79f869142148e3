/*
 * Runs the world from two sides: Handle passes a client's message to the module that serves it,
 * and Advance moves the clock and lets players, monsters and loot act. Both wrap a player's part
 * in Act, which reports a refusal to him and then tries his waiting spell and attack. Create makes
 * a character, Enter ties it to a connection, Leave ends the visit but keeps the character, and
 * Delete removes it. Visit holds what lasts only from Enter to Leave.
 */
#include "tools/standin/game.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text_fill.h"
#include "shared/protocol/messages.h"
#include "tools/standin/combat.h"
#include "tools/standin/cosmetics.h"
#include "tools/standin/dev_commands.h"
#include "tools/standin/dialogue.h"
#include "tools/standin/friends.h"
#include "tools/standin/guilds.h"
#include "tools/standin/items.h"
#include "tools/standin/loot.h"
#include "tools/standin/monsters.h"
#include "tools/standin/movement.h"
#include "tools/standin/parties.h"
#include "tools/standin/spells.h"
#include "tools/standin/trade.h"
#include "tools/standin/views.h"
#include "tools/standin/vitals.h"

namespace Tessaril::StandIn::Game {
namespace {

constexpr int StartingLumos = 300;
constexpr std::pair<std::string_view, int> Provisions[] = {
    {Items::GoldId, 100}, {"potion_health_small", 3}, {"bread", 3}};

void OnLogout(Realm& realm, Player& player, PacketReader& /*r*/) {
    // Rounds up, so that the player is never told 0 while time is left: 2001 ms become 3 seconds.
    // After the fight the value is 0 or below.
    const int fightSeconds = CeilToInt(static_cast<double>(player.FightEndsAt - realm.Now) / 1000);
    // LogoutRefusalSeconds forces a refusal even without a fight, for as long as it is above 0.
    const int wait = std::max(fightSeconds, realm.LogoutRefusalSeconds);
    // Sent before Leave, which clears the Visit and with it the connection.
    realm.Send(player, Messages::LogoutResult(wait <= 0, wait));
    if (wait <= 0) Leave(realm, player);
}

void OnChooseSubclass(Realm& realm, Player& player, PacketReader& r) {
    Cosmetics::OnChooseSubclass(realm, player, r);
    // The greeting was held back while a subclass could be chosen, so it is tried again here.
    Dialogue::GreetNewcomer(realm, player);
}

struct Route {
    // Needs the qualified type, because the member takes the name Opcode within the struct.
    Shared::Opcode Opcode;
    void (*Handle)(Realm&, Player&, PacketReader&);
};

// Handle takes the first match, so a second entry for an opcode would never be reached. An opcode
// without an entry makes Handle return false.
constexpr Route Routes[] = {
    {Opcode::Logout, OnLogout},
    {Opcode::DevCommand, DevCommands::OnCommand},
    {Opcode::Move, Movement::OnStep},
    {Opcode::Attack, Combat::OnAttack},
    {Opcode::SetCombatMode, Combat::OnSetMode},
    {Opcode::CastSpell, Spells::OnCast},
    {Opcode::ChooseSubclass, OnChooseSubclass},
    {Opcode::SetMount, Cosmetics::OnSetMount},
    {Opcode::SetOutfit, Cosmetics::OnSetOutfit},
    {Opcode::UseItem, Items::OnUse},
    {Opcode::MoveItem, Items::OnMove},
    {Opcode::OpenCorpse, Loot::OnOpen},
    {Opcode::TakeLoot, Loot::OnTake},
    {Opcode::LootArea, Loot::OnTakeArea},
    {Opcode::TakeLootItem, Loot::OnTakeKind},
    {Opcode::NpcTalk, Dialogue::OnTalk},
    {Opcode::NpcChoose, Dialogue::OnChoose},
    {Opcode::ShopBuy, Trade::OnBuy},
    {Opcode::ShopSell, Trade::OnSell},
    {Opcode::DepotDeposit, Trade::OnDeposit},
    {Opcode::DepotWithdraw, Trade::OnWithdraw},
    {Opcode::BankGold, Trade::OnBankGold},
    {Opcode::GiftClaim, Trade::OnClaimGift},
    {Opcode::TravelGo, Trade::OnTravel},
    {Opcode::LumoShopBuy, Trade::OnBuyOffer},
    {Opcode::PartyInvite, Parties::OnInvite},
    {Opcode::PartyRespond, Parties::OnRespond},
    {Opcode::PartyLeave, Parties::OnLeave},
    {Opcode::PartyKick, Parties::OnKick},
    {Opcode::PartySetMode, Parties::OnSetMode},
    {Opcode::Chat, Friends::OnSay},
    {Opcode::FriendRequest, Friends::OnRequest},
    {Opcode::FriendRespond, Friends::OnRespond},
    {Opcode::FriendRemove, Friends::OnRemove},
    {Opcode::Block, Friends::OnBlock},
    {Opcode::Unblock, Friends::OnUnblock},
    {Opcode::Whisper, Friends::OnWhisper},
    {Opcode::GuildCreate, Guilds::OnCreate},
    {Opcode::GuildInvite, Guilds::OnInvite},
    {Opcode::GuildRespond, Guilds::OnRespond},
    {Opcode::GuildLeave, Guilds::OnLeave},
    {Opcode::GuildKick, Guilds::OnKick},
    {Opcode::GuildSetRank, Guilds::OnSetRank},
    {Opcode::GuildSetMotd, Guilds::OnSetMotd},
    {Opcode::GuildDisband, Guilds::OnDisband},
    {Opcode::GuildChat, Guilds::OnSay},
};

/// Runs `deed`, and then whatever the player was waiting to do, which it may have made possible.
template <class Deed>
void Act(Realm& realm, Player& player, Deed deed) {
    // `deed` may make the player leave but must not delete him, since he is used afterwards. A
    // refusal from any step skips the steps after it; other exceptions pass through to the caller.
    try {
        deed();
        // The deed may have killed him, or he was dead before; the dead neither cast nor attack.
        if (player.Hp == 0) return;
        Spells::CastPending(realm, player);
        Combat::AutoAttack(realm, player);
    } catch (const Refusal& refusal) {
        realm.Send(player, ItemMessages::SystemMessage(refusal.what()));
    }
}

void Recover(Realm& realm, Player& player) {
    if (player.Hp > 0) return Vitals::Regenerate(realm, player);
    if (realm.Now < player.RevivesAt) return;
    Vitals::Restore(realm, player);
    // Relies on the home map having a respawn point, as Create does; the optional is not checked.
    Movement::Teleport(realm, player, realm.HomeMap(), *realm.HomeMap().Respawn);
}

}  // namespace

Player& Create(Realm& realm, std::string_view name, std::string_view email, const ClassDefinition& cls, bool female) {
    const EntityId id = realm.NextId++;
    Player& player = realm.Players[id];
    // Assigns only the Entity part; the other members keep their defaults until they are set
    // below.
    static_cast<Entity&>(player) = {id, &realm.HomeMap(), *realm.HomeMap().Respawn};
    player.Name = name;
    player.Email = email;
    player.Female = female;
    // Kept as a pointer, so the definition has to outlive the player.
    player.Class = &cls;
    player.Lumos = StartingLumos;
    if (realm.Options.Premium) player.Plan = PremiumPlan::Crescente;

    for (const std::string& itemId : cls.StartingItems) {
        Items::Give(realm, player, Items::Plain(realm, itemId, 1));
        // Takes the last item of the backpack, and so relies on Give having just put this one
        // there.
        if (realm.Item(itemId).Slot != EquipmentSlot::None) Items::Equip(realm, player, player.Backpack.back());
    }
    for (const auto& [itemId, quantity] : Provisions) Items::Give(realm, player, Items::Plain(realm, itemId, quantity));
    // Comes after the class and the equipment are set, since maximum health and mana follow from
    // both.
    Vitals::SetLevel(realm, player, 1);
    return player;
}

void Delete(Realm& realm, Player& player) {
    Guilds::Leave(player);
    // Passes a copy of the id, because the original lies inside the entry being erased. `player`
    // is dangling from here on.
    realm.Players.erase(EntityId{player.Id});
}

void Enter(Realm& realm, Player& player, IConnection& connection) {
    // Replaces the whole Visit, so nothing is left of an earlier one, and comes first because the
    // steps below send to this connection.
    player.Visit = {.Connection = &connection};
    realm.Print(Text::Concat(player.Name, " enters the world"));
    // The target is where the character already is: Leave does not touch its place, so it returns
    // where it left.
    Movement::Teleport(realm, player, *player.Map, player.At);
    Items::SendFood(realm, player);
    Spells::SendBuffs(realm, player);
    Dialogue::GreetNewcomer(realm, player);
}

void Leave(Realm& realm, Player& player) {
    // Done while the Visit and its connection are still there.
    Parties::Leave(realm, player);
    player.Visit = {};
    realm.Print(Text::Concat(player.Name, " leaves the world"));
}

bool Handle(Realm& realm, Player& player, PacketReader& r) {
    const Route* route = std::ranges::find(Routes, r.Opcode(), &Route::Opcode);
    if (route == std::end(Routes)) return false;
    Act(realm, player, [&] { route->Handle(realm, player, r); });
    return true;
}

void Advance(Realm& realm, std::int64_t ms) {
    for (; ms > 0; ms -= TickMs) {
        // The last tick may be shorter: 120 ms pass as 50, 50 and 20. Zero or less does nothing.
        realm.Now += std::min<std::int64_t>(ms, TickMs);
        for (Player& player : realm.OnlinePlayers()) Act(realm, player, [&] { Recover(realm, player); });
        Monsters::Tick(realm);
        Loot::RemoveDecayed(realm);
        // Last in the tick, after players, monsters and loot have had their turn.
        Views::Sync(realm);
    }
}

}  // namespace Tessaril::StandIn::Game
