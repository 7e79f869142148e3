// Every message against bytes worked out by hand: a round trip would miss a fault that writer and reader share.

#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "shared/protocol/bank_messages.h"
#include "shared/protocol/buff_messages.h"
#include "shared/protocol/chat_messages.h"
#include "shared/protocol/combat_messages.h"
#include "shared/protocol/event_messages.h"
#include "shared/protocol/friend_messages.h"
#include "shared/protocol/guild_messages.h"
#include "shared/protocol/item_messages.h"
#include "shared/protocol/loot_messages.h"
#include "shared/protocol/lumo_messages.h"
#include "shared/protocol/messages.h"
#include "shared/protocol/npc_messages.h"
#include "shared/protocol/party_messages.h"
#include "shared/protocol/plan_messages.h"
#include "shared/protocol/progression_messages.h"
#include "shared/protocol/pvp_messages.h"
#include "shared/protocol/spell_messages.h"
#include "shared/protocol/world_messages.h"
#include "tests/shared/wire_bytes.h"

namespace Tessaril::Shared {
namespace {

// One message in two forms: the whole frame from the writer, with a length in front, and the body
// worked out by hand, which starts at the opcode.
struct Layout {
    Frame Written;
    Body Expected;
    std::function<bool(PacketReader&)> ReadsBack{};  // Empty for a message without a reader.
};

/// Rows of: what the writer made, the opcode in decimal, the payload, and what the reader must make of that payload.
struct LayoutTable {
    std::vector<Layout> Rows;

    void Add(Frame written, int opcode, std::string_view payload) {
        Body body = Hex(payload);
        // The opcode goes in front as two bytes, low byte first. For 1099 that is 1099 % 256 = 75
        // and 1099 / 256 = 4, so the body starts with 4b 04.
        body.insert(body.begin(), {static_cast<std::uint8_t>(opcode % 256), static_cast<std::uint8_t>(opcode / 256)});
        Rows.push_back({std::move(written), std::move(body)});
    }

    // The identity wrapper keeps `value` out of template deduction: Value comes from the reader's
    // return type alone, and so a row can pass a bare braced list such as {18, "abc"}.
    template <typename Value>
    void Add(Frame written, int opcode, std::string_view payload, Value (*read)(PacketReader&),
             std::type_identity_t<Value> value) {
        Add(std::move(written), opcode, payload);
        // The closure holds copies of reader and value, because it is called after this function
        // has returned.
        Rows.back().ReadsBack = [read, value](PacketReader& r) { return read(r) == value; };
    }
};

const Guid Item = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff").value();
// On the wire the first three groups of the identifier have their bytes reversed, and the last
// eight bytes stand as they are written: 00112233 becomes 33221100, while 8899 stays 8899.
const std::string ItemBytes = "33221100 5544 7766 8899aabbccddeeff";

void AddConnection(LayoutTable& t) {
    using namespace Messages;
    // Numbers are little-endian, and a text carries its length in two bytes before it: 18 is 1200,
    // and "abc" is 0300 and three letters.
    t.Add(Handshake(18, "abc"), 1, "1200 0300'abc'", ReadHandshake, {18, "abc"});
    t.Add(Ping(0x0102030405060708), 2, "0807060504030201");
    t.Add(Logout(), 24, "");
    // The length counts bytes, not characters: é takes two in UTF-8 (c3 a9), so these four
    // characters have the length 5.
    t.Add(DevCommand("tp é"), 90, "0500'tp 'c3a9", ReadDevCommand, "tp é");
    // The 18 that the reader gives back is no argument of the writer, which adds it by itself as
    // 1200.
    t.Add(HandshakeResult(true, 7), 1000, "01 0700000000000000 1200", ReadHandshakeResult, {true, 7, 18});
    t.Add(Pong(-2), 1001, "feffffffffffffff");
    t.Add(LogoutResult(false, 300), 1070, "00 2c01", ReadLogoutResult, {false, 300});
    t.Add(Disconnect(DisconnectReason::Kicked), 1099, "0f", ReadDisconnect, DisconnectReason::Kicked);
}

void AddWorld(LayoutTable& t) {
    using namespace WorldMessages;
    const EntitySnapshot self{
        7,   EntityKind::Npc, "Ana", {300, 5, 3}, Direction::SouthWest, 4.5, 80, "mage", Skull::Aggressor, 120,
        150, "wolf",          "AB"};
    // The position takes two bytes for each of the first two coordinates and one for the third.
    // 4.5 goes out in hundredths: 450 is 0x01c2, hence c201. EnterWorld and EntitySpawn both embed
    // these bytes.
    const std::string selfBytes =
        "0700000000000000 02 0300'Ana' 2c01 0500 03 06 c201 50 0400'mage' 01 78000000 96000000 0400'wolf' 0200'AB'";

    t.Add(Move(Direction::NorthWest, 258), 10, "07 0201", ReadMove, {Direction::NorthWest, 258});
    t.Add(SetMount(true, "wolf"), 25, "01 0400'wolf'", ReadSetMount, {true, "wolf"});
    t.Add(SetMount(false), 25, "00 0000", ReadSetMount, {false, ""});
    t.Add(SetOutfit("red"), 26, "0300'red'", ReadSetOutfit, "red");
    t.Add(EnterWorld("isle", 9, self), 1002, "0400'isle' 09000000" + selfBytes, ReadEnterWorld, {"isle", 9, self});
    t.Add(EntitySpawn(self), 1010, selfBytes, ReadEntitySpawn, self);
    t.Add(EntityDespawn(7), 1011, "0700000000000000", ReadEntityDespawn, 7);
    t.Add(EntityMove(7, {1, 2, 3}, Direction::NorthEast, 500), 1012, "0700000000000000 0100 0200 03 04 f401",
          ReadEntityMove, {7, {1, 2, 3}, Direction::NorthEast, 500});
    t.Add(MoveResult(258, true, {65535, 65535, 255}), 1013, "0201 01 ffff ffff ff", ReadMoveResult,
          {258, true, {65535, 65535, 255}});
}

void AddCombat(LayoutTable& t) {
    using namespace CombatMessages;
    t.Add(Attack(7), 20, "0700000000000000", ReadAttack, 7);
    t.Add(Damage(7, 8, 30, -1, 256), 1020, "0700000000000000 0800000000000000 1e000000 ffffffff 00010000", ReadDamage,
          {7, 8, 30, -1, 256});
    t.Add(Heal(7, 30, 90, 256), 1021, "0700000000000000 1e000000 5a000000 00010000", ReadHeal, {7, 30, 90, 256});
    t.Add(Effect(EffectKind::Dodge, 7), 1022, "04 0700000000000000", ReadEffect, {EffectKind::Dodge, 7});
    t.Add(AttackEffect(7, 8, "cut"), 1024, "0700000000000000 0800000000000000 0300'cut'", ReadAttackEffect,
          {7, 8, "cut"});

    // Differing values betray swapped fields. The last needs more than 32 bits: cut to four bytes,
    // 0x900000000 would read as 0.
    const PlayerStats stats{1, 2, 3, 4, 5, 6, 7, 8, 0x900000000};
    t.Add(StatsUpdate(stats), 1030,
          "01000000 0200000000000000 0300000000000000 0400000000000000 05000000 06000000 07000000 08000000 "
          "0000000009000000",
          ReadStatsUpdate, stats);
}

void AddPvp(LayoutTable& t) {
    using namespace PvpMessages;
    const PvpStatus status{CombatMode::Combat, CombatMode::Peaceful, 10, Skull::Murderer, 600, 5};
    t.Add(SetCombatMode(CombatMode::Aggressive), 23, "02", ReadSetCombatMode, CombatMode::Aggressive);
    t.Add(EntityMark(7, Skull{9}), 1014, "0700000000000000 09", ReadEntityMark, {7, Skull{9}});
    t.Add(Status(status), 1036, "01 00 0a00 02 5802 0500", ReadStatus, status);
}

void AddSpells(LayoutTable& t) {
    using namespace SpellMessages;
    const Shared::PlayerInfo info{"mage", {"ice", "fire"}, {"seer"}, true, PremiumPlan::Cheia};
    t.Add(CastSpell("ice", 7), 21, "0300'ice' 0700000000000000", ReadCastSpell, {"ice", 7});
    t.Add(ChooseSubclass("seer"), 22, "0400'seer'", ReadChooseSubclass, "seer");
    t.Add(SpellEffect(7, "ice", 8), 1023, "0700000000000000 0300'ice' 0800000000000000", ReadSpellEffect,
          {7, "ice", 8});
    // The qualifier is needed: with the using-directive, the bare name would mean both this writer
    // and the struct Shared::PlayerInfo. Both lists are counted in one byte.
    t.Add(SpellMessages::PlayerInfo(info), 1032, "0400'mage' 02 0300'ice' 0400'fire' 01 0400'seer' 01 03",
          ReadPlayerInfo, info);
}

void AddItems(LayoutTable& t) {
    using namespace ItemMessages;
    const InventoryView inventory{
        {{Item, "axe", 1, Rarity::Epic, 5}}, {{Item, "ham", 300, Rarity::Common, 2}}, 20, 1000, 40000};
    t.Add(UseItem(Item), 30, ItemBytes, ReadUseItem, Item);
    t.Add(MoveItem(Item, MoveItemTarget::Discard), 31, ItemBytes + "01", ReadMoveItem, {Item, MoveItemTarget::Discard});
    // The order on the wire is not that of the struct: 1000, 40000 and 20 (14 in hex) come first,
    // then the two lists, each with a one-byte count. The last number of an item takes one byte
    // here but two in the depot.
    t.Add(InventoryUpdate(inventory), 1031,
          "e8030000 409c0000 14 01" + ItemBytes + "0300'axe' 0100 03 05 01" + ItemBytes + "0300'ham' 2c01 00 02",
          ReadInventoryUpdate, inventory);
    t.Add(FoodStatus("ham", 25, 60000), 1039, "0300'ham' 1900 60ea0000", ReadFoodStatus, {"ham", 25, 60000});
    t.Add(SystemMessage("key", "x"), 1051, "0300'key' 0100'x'", ReadSystemMessage, {"key", "x"});
}

void AddLoot(LayoutTable& t) {
    using namespace LootMessages;
    const CorpseSnapshot corpse{7, {1, 2, 3}, "rat", "name", true, 500, 9000};
    const std::vector<LootItem> items{{"gold", 300, Rarity::Common}, {"axe", 1, Rarity::Mythic}};
    // Shared by CorpseContents and NearbyLoot: a one-byte count, then for each item its key, a
    // two-byte amount and a one-byte rarity.
    const std::string itemsBytes = "02 0400'gold' 2c01 00 0300'axe' 0100 05";

    t.Add(OpenCorpse(7), 32, "0700000000000000", ReadOpenCorpse, 7);
    t.Add(TakeLoot(7, TakeAll), 33, "0700000000000000 ff", ReadTakeLoot, {7, 255});
    t.Add(LootArea(3), 34, "03", ReadLootArea, 3);
    t.Add(TakeLootItem("axe", Rarity::Rare), 35, "0300'axe' 02", ReadTakeLootItem, {"axe", Rarity::Rare});
    t.Add(CorpseSpawn(corpse), 1033, "0700000000000000 0100 0200 03 0300'rat' 0400'name' 01 f4010000 28230000",
          ReadCorpseSpawn, corpse);
    t.Add(CorpseDespawn(7), 1034, "0700000000000000", ReadCorpseDespawn, 7);
    t.Add(CorpseContents(7, "rat", items), 1035, "0700000000000000 0300'rat'" + itemsBytes, ReadCorpseContents,
          {7, "rat", items});
    t.Add(NearbyLoot(items), 1037, itemsBytes, ReadNearbyLoot, items);
}

void AddChat(LayoutTable& t) {
    using namespace ChatMessages;
    const ChatLine line{ChatChannel::Guild, -1, "Ana", "hi"};
    t.Add(Say(ChatChannel::Local, "hi"), 50, "00 0200'hi'", ReadSay, {ChatChannel::Local, "hi"});
    t.Add(Line(line), 1050, "02 ffffffffffffffff 0300'Ana' 0200'hi'", ReadLine, line);
}

void AddParty(LayoutTable& t) {
    using namespace PartyMessages;
    const PartyState party{7, PartyXpMode::Shared, false, {{8, "Ana", 300, "mage", 80, 60, true}}};
    t.Add(Invite(7), 60, "0700000000000000", ReadInvite, 7);
    t.Add(Respond(7, true), 61, "0700000000000000 01", ReadRespond, {7, true});
    t.Add(Leave(), 62, "");
    t.Add(Kick(7), 63, "0700000000000000", ReadKick, 7);
    t.Add(SetMode(PartyXpMode::Shared), 64, "01", ReadSetMode, PartyXpMode::Shared);
    // The byte 2 goes out as it is, and the reader must make ByDamage of it.
    t.Add(SetMode(PartyXpMode{2}), 64, "02", ReadSetMode, PartyXpMode::ByDamage);
    t.Add(Invited(7, "Ana", 300), 1060, "0700000000000000 0300'Ana' 2c01", ReadInvited, {7, "Ana", 300});
    t.Add(Update(party), 1061, "0700000000000000 01 00 01 0800000000000000 0300'Ana' 2c01 0400'mage' 50 3c 01",
          ReadUpdate, party);
    // Only the mode is set, yet the reader must give a default PartyState: it turns 2 into the
    // default mode. The 01 before the member count is a flag that is true by default.
    t.Add(Update({.Mode = PartyXpMode{2}}), 1061, "0000000000000000 02 01 00", ReadUpdate, {});
    t.Add(Closed(), 1062, "");
}

void AddFriends(LayoutTable& t) {
    using namespace FriendMessages;
    const FriendList list{{{7, "Ana", 300, "mage", 8}}, {{9, "Bo"}}};
    t.Add(Request(7), 70, "0700000000000000", ReadRequest, 7);
    t.Add(Respond(7, true), 71, "0700000000000000 01", ReadRespond, {7, true});
    t.Add(Remove(7), 72, "0700000000000000", ReadRemove, 7);
    t.Add(Block(7), 73, "0700000000000000", ReadBlock, 7);
    t.Add(Unblock(7), 74, "0700000000000000", ReadUnblock, 7);
    t.Add(Whisper(7, "hi"), 75, "0700000000000000 0200'hi'", ReadWhisper, {7, "hi"});
    t.Add(Requested(7, "Ana", 300), 1064, "0700000000000000 0300'Ana' 2c01", ReadRequested, {7, "Ana", 300});
    t.Add(List(list), 1065,
          "0100 0700000000000000 0300'Ana' 2c01 0400'mage' 0800000000000000 0100 0900000000000000 0200'Bo'", ReadList,
          list);
    t.Add(WhisperLine(true, 7, "Ana", "hi"), 1066, "01 0700000000000000 0300'Ana' 0200'hi'", ReadWhisperLine,
          {true, 7, "Ana", "hi"});
}

void AddGuild(LayoutTable& t) {
    using namespace GuildMessages;
    const GuildState guild{"Owls", "OW", "hi", GuildRank::Vice, {{7, "Ana", 300, "mage", GuildRank::Leader, 8}}};
    t.Add(Create("Owls", "OW"), 80, "0400'Owls' 0200'OW'", ReadCreate, {"Owls", "OW"});
    t.Add(Invite(7), 81, "0700000000000000", ReadInvite, 7);
    t.Add(Respond(7, true), 82, "0700000000000000 01", ReadRespond, {7, true});
    t.Add(Leave(), 83, "");
    t.Add(Kick(7), 84, "0700000000000000", ReadKick, 7);
    t.Add(SetRank(7, GuildRank::Leader), 85, "0700000000000000 02", ReadSetRank, {7, GuildRank::Leader});
    t.Add(SetMotd("hi"), 86, "0200'hi'", ReadSetMotd, "hi");
    t.Add(Disband(), 87, "");
    t.Add(Say("hi"), 88, "0200'hi'", ReadSay, "hi");
    t.Add(Invited(7, "Ana", "Owls", "OW"), 1067, "0700000000000000 0300'Ana' 0400'Owls' 0200'OW'", ReadInvited,
          {7, "Ana", "Owls", "OW"});
    t.Add(Info(guild), 1068,
          "0400'Owls' 0200'OW' 0200'hi' 01 0100 0700000000000000 0300'Ana' 2c01 0400'mage' 02 0800000000000000",
          ReadInfo, guild);
    t.Add(Line(7, "Ana", "hi"), 1069, "0700000000000000 0300'Ana' 0200'hi'", ReadLine, {7, "Ana", "hi"});
}

void AddNpcs(LayoutTable& t) {
    using namespace NpcMessages;
    // Two quests, so that no two flags agree in both.
    const std::vector<QuestView> quests{
        {
            .Id = "q",
            .NameKey = "name",
            .Ready = true,
            .Steps = {{QuestStepType::KillBoss, "rat", 300, 4}},
            .Giver = "ana",
            .TurnIn = "bo",
            .RewardXp = 500,
            .RewardGold = 9,
            .RewardItems = {{"axe", 2, true}},
        },
        {.Completed = true},
    };
    const NpcDialog dialog{7, "name", "elf", "hi", {"yes", "no"}};
    const ShopView shop{7, "name", {{"axe", 70000}}, true};

    t.Add(Talk(7), 40, "0700000000000000", ReadTalk, 7);
    t.Add(Choose(7, Close), 41, "0700000000000000 ff", ReadChoose, {7, 255});
    t.Add(Buy(7, "axe", 100), 42, "0700000000000000 0300'axe' 6400", ReadBuy, {7, "axe", 100});
    t.Add(Sell(7, Item), 43, "0700000000000000" + ItemBytes, ReadSell, {7, Item});
    // Read as pairs over the two quests, the flags are 1,0 for Ready, 0,1 for Completed and 0,0
    // for the byte that ends each quest, so a swap of two would show. TurnIn comes after the
    // rewards here, though the struct lists it before them. The second quest is otherwise empty:
    // its texts and lists shrink to their zero counts.
    t.Add(Quests(quests), 1040,
          "02 0100'q' 0400'name' 01 01 05 0300'rat' 2c01 0400 00 0300'ana' f401000000000000 0900000000000000 "
          "01 0300'axe' 0200 01 0200'bo' 00 "
          "0000 0000 00 00 01 0000 0000000000000000 0000000000000000 00 0000 00",
          ReadQuests, quests);
    t.Add(Dialog(dialog), 1041, "0700000000000000 0400'name' 0300'elf' 0200'hi' 02 0300'yes' 0200'no'", ReadDialog,
          dialog);
    // A closing goes out under the opcode of Dialog, as a dialog with a number (42 is 2a) but no
    // texts and no options, and the same reader takes it.
    t.Add(DialogClosed(42), 1041, "2a00000000000000 0000 0000 0000 00", ReadDialog, {.NpcId = 42});
    t.Add(Shop(shop), 1042, "0700000000000000 0400'name' 01 0300'axe' 70110100 01", ReadShop, shop);
}

void AddBank(LayoutTable& t) {
    using namespace BankMessages;
    const DepotView depot{7, "name", 500, 9, {{Item, "axe", 2, Rarity::Legendary, 300}}};
    const TravelView travel{7, "name", {{"port", 75, 100}}};
    // Deposit and Withdraw have the same payload and share one reader, so nothing but the opcode
    // tells them apart.
    t.Add(Deposit(7, Item), 44, "0700000000000000" + ItemBytes, ReadItemMove, {7, Item});
    t.Add(Withdraw(7, Item), 45, "0700000000000000" + ItemBytes, ReadItemMove, {7, Item});
    t.Add(Gold(7, -100), 46, "0700000000000000 9cffffffffffffff", ReadGold, {7, -100});
    t.Add(Travel(7, 2), 47, "0700000000000000 02", ReadTravel, {7, 2});
    t.Add(Depot(depot), 1043,
          "0700000000000000 0400'name' f401 0900000000000000 0100" + ItemBytes + "0300'axe' 0200 04 2c01", ReadDepot,
          depot);
    t.Add(TravelRoutes(travel), 1044, "0700000000000000 0400'name' 01 0400'port' 4b000000 64000000", ReadTravelRoutes,
          travel);
}

void AddLumos(LayoutTable& t) {
    using namespace LumoMessages;
    const LumoShopView shop{7, "name", 500, {{8, "mount", "wolf", "art", 2, "Epic", 300, 5, 4, true}}};
    t.Add(Buy(7, 8), 100, "0700000000000000 0800000000000000", ReadBuy, {7, 8});
    t.Add(Shop(shop), 1100,
          "0700000000000000 0400'name' f401000000000000 0100 "
          "0800000000000000 0500'mount' 0400'wolf' 0300'art' 02000000 0400'Epic' 2c010000 05000000 04000000 01",
          ReadShop, shop);
}

void AddPlans(LayoutTable& t) {
    using namespace PlanMessages;
    const std::vector<PlanBenefits> plans{
        {
            .Id = 3,
            .Key = "full",
            .Sort = 9,
            .Archived = true,
            .BadgeColor = "#fff",
            .XpBonus = 0.15,
            .DeathPenaltyReduction = 0.5,
            .TravelDiscount = 0.25,
            .DepotSlots = 300,
            .MaxCharacters = 8,
            .ExtraBag = false,
            .HotbarSlots = 6,
            .LumosFromHunting = 0.01,
            .OnSale = false,
            .NamePt = "pt",
            .NameEn = "en",
            .NameEs = "es",
            .DescriptionPt = "Pt",
            .DescriptionEn = "En",
            .DescriptionEs = "Es",
        },
        {.ExtraBag = false, .OnSale = true},
    };
    const std::vector<GiftView> gifts{{8, "Hi", {{"item", "axe", 2, "rare"}}}};
    // The third entry is there for the flags. In the first two, NeedsPlan and the flag that goes
    // out first have the same values (false, then true), so a swap of them would show only where
    // NeedsPlan alone is cleared.
    const std::vector<CatalogEntry> entries{
        {"outfit", "red", "art", "mage", "pt", "en", "es", "epic", 9, false, true, {"full"}, false, "quest"},
        {},
        {.NeedsPlan = false},
    };
    const std::vector<std::string> owned{"outfit:red"};

    t.Add(Claim(7, 8), 48, "0700000000000000 0800000000000000", ReadClaim, {7, 8});
    // Fractions go out as whole ten-thousandths in four bytes: 0.15 is 1500 (dc050000), 0.5 is
    // 5000 (88130000) and 0.01 is 100 (64000000). Over the two plans Archived is 1,0, ExtraBag 0,0
    // and OnSale 0,1, so a swap of two flags changes the bytes.
    t.Add(Config(plans), 1045,
          "02 03 0400'full' 09000000 01 0400'#fff' dc050000 88130000 c4090000 2c01 08 00 06 64000000 00 "
          "0200'pt' 0200'en' 0200'es' 0200'Pt' 0200'En' 0200'Es' "
          "00 0000 00000000 00 0000 00000000 00000000 00000000 0000 00 00 00 00000000 01 "
          "0000 0000 0000 0000 0000 0000",
          ReadConfig, plans);
    t.Add(Gifts(7, gifts), 1046,
          "0700000000000000 0100 0800000000000000 0200'Hi' 01 0400'item' 0300'axe' 02000000 0400'rare'", ReadGifts,
          {7, gifts});
    // An entry left at its defaults is not blank on the wire: it carries mount, rare and plan as
    // texts, and its first flag and NeedsPlan are set. Entries and owned keys have two-byte
    // counts, the plans of an entry a one-byte count.
    t.Add(PlanMessages::Catalog(entries, owned), 1047,
          "0300 0600'outfit' 0300'red' 0300'art' 0400'mage' 0200'pt' 0200'en' 0200'es' 0400'epic' "
          "09000000 00 01 01 0400'full' 00 0500'quest' "
          "0500'mount' 0000 0000 0000 0000 0000 0000 0400'rare' 00000000 01 00 00 01 0400'plan' "
          "0500'mount' 0000 0000 0000 0000 0000 0000 0400'rare' 00000000 01 00 00 00 0400'plan' "
          "0100 0a00'outfit:red'",
          ReadCatalog, {entries, owned});
}

void AddPushedState(LayoutTable& t) {
    const CharacterSheet sheet{
        {{AttributeType::Spirit, 300}}, {{SkillType::Forging, 12, 80}}, SkillType::Distance, 10, 20, 2000, 50, 9};
    t.Add(ProgressionMessages::Sheet(sheet), 1038, "01 05 2c01 01 07 0c00 50 04 0a00 1400 d007 3200 0900",
          ProgressionMessages::ReadSheet, sheet);

    const std::vector<ActiveEffect> effects{{"haste", 9000, {{"run", 0.15}, {"def", -2}}}};
    // These amounts go out in thousandths, not in the ten-thousandths of the plans: 0.15 is 150
    // (96000000), and -2 is -2000, which is 30f8ffff in two's complement.
    t.Add(BuffMessages::Status(effects), 1063, "01 0500'haste' 28230000 02 0300'run' 96000000 0300'def' 30f8ffff",
          BuffMessages::ReadStatus, effects);

    const std::vector<EventView> events{
        {"moon", "name", "text", "art", 7, 8, true, false, false, 1.5F, 2, "[1]", {"q"}},
        {.AnnounceLogin = true},
    };
    // Here the scale is hundredths: 1.5 is 150 and 2 is 200, and the default of 1 is 100
    // (64000000). The second event leaves its last text alone, which is "[]" by default and so not
    // empty on the wire. The three flags are 1,0,0 and then 0,1,0.
    t.Add(EventMessages::List(events), 1071,
          "0200 0400'moon' 0400'name' 0400'text' 0300'art' 0700000000000000 0800000000000000 01 00 00 "
          "96000000 c8000000 0300'[1]' 01 0100'q' "
          "0000 0000 0000 0000 0000000000000000 0000000000000000 00 01 00 64000000 64000000 0200'[]' 00",
          EventMessages::ReadList, events);
}

std::vector<Layout> AllLayouts() {
    LayoutTable table;
    // A new group of messages has to be listed here too; otherwise its opcodes are missing from
    // the table and the coverage test fails.
    for (const auto add : {AddConnection, AddWorld, AddCombat, AddPvp, AddSpells, AddItems, AddLoot, AddChat, AddParty,
                           AddFriends, AddGuild, AddNpcs, AddBank, AddLumos, AddPlans, AddPushedState}) {
        add(table);
    }
    // A member of a local is not moved implicitly, so without std::move the rows would be copied.
    // Each call builds a new table, so a test may change the rows it gets.
    return std::move(table.Rows);
}

Opcode OpcodeOf(const Layout& layout) {
    return PacketReader(layout.Expected).Opcode();
}

TEST(MessageLayout, TableCoversEveryOpcodeInUse) {
    // These two have names but no row in the table, so they are put in by hand. They count toward
    // the 97 below, which leaves 95 opcodes to the rows; rows that share an opcode, such as the
    // two of 1041, count once.
    std::set<Opcode> covered{Opcode::WalkTo, Opcode::MapChange};
    for (const Layout& layout : AllLayouts()) covered.insert(OpcodeOf(layout));

    EXPECT_EQ(covered.size(), 97U);
    for (std::uint16_t value = 0; value < 2000; ++value) {
        // For a value without a name ToString gives the plain number, so another text means that
        // the opcode is in use. The check runs both ways: a named opcode without a row fails, and
        // so does a row whose opcode has no name.
        const bool named = ToString(Opcode{value}) != std::to_string(value);
        EXPECT_EQ(covered.contains(Opcode{value}), named) << value;
    }
}

TEST(MessageLayout, WritersProduceTheBytes) {
    for (const Layout& layout : AllLayouts()) {
        SCOPED_TRACE(ToString(OpcodeOf(layout)));
        EXPECT_EQ(Copy(layout.Written.Body()), layout.Expected);
        // The length in front of a frame counts the body without itself: Logout has a two-byte
        // body, and its frame is 0200 1800.
        EXPECT_EQ(layout.Written.Data()[0] + 256U * layout.Written.Data()[1], layout.Expected.size());
    }
}

TEST(MessageLayout, ReadersDecodeTheBytesAndLeaveWhatFollows) {
    for (Layout& layout : AllLayouts()) {
        if (!layout.ReadsBack) continue;
        SCOPED_TRACE(ToString(OpcodeOf(layout)));
        // One stray byte follows the message. A reader that took too much would eat it, and one
        // that stopped too early would leave more than this one byte.
        layout.Expected.push_back(0xEE);
        PacketReader r(layout.Expected);
        EXPECT_TRUE(layout.ReadsBack(r));
        EXPECT_EQ(r.Remaining(), 1U);
    }
}

TEST(MessageLayout, ReadersRejectEveryTruncation) {
    for (const Layout& layout : AllLayouts()) {
        if (!layout.ReadsBack) continue;
        // Runs from nothing to one byte short of the whole, so no field may be treated as
        // optional, not even the last.
        for (std::size_t size = 0; size < layout.Expected.size(); ++size) {
            // A copy of the exact size, so that the address sanitizer sees any read past the end.
            const Body cut = Copy(BodyView(layout.Expected).first(size));
            const auto read = [&] {
                // The reader is built inside the lambda because a cut to 0 or 1 bytes leaves no
                // whole opcode, and the throw may come from there already.
                PacketReader r(cut);
                layout.ReadsBack(r);
            };
            EXPECT_THROW(read(), PacketFormatException) << ToString(OpcodeOf(layout)) << " cut to " << size;
        }
    }
}

}  // namespace
}  // namespace Tessaril::Shared
