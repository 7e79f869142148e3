// Cuts the input into frames and hands each body to the reader of its opcode.

#include <cstdlib>
#include <utility>

#include "base/text.h"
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
#include "tests/shared/memory_stream.h"

namespace Tessaril::Shared {
namespace {

// Turns one reader into a plain function, so that readers with different result types fit the
// single pointer type of the table below. The reader is a template argument, not a captured value,
// which is why a bare function pointer is enough. Just the format exception is caught here: apart
// from EndOfStreamError, which Fuzz handles, another type escapes and ends the process, and the
// fuzzer counts that as a crash.
template <auto Read>
void Try(PacketReader& r) {
    try {
        // Whatever the reader gives back is dropped: a run looks for crashes and stray exceptions,
        // not for right values.
        Read(r);
    } catch (const PacketFormatException&) {
        // The only failure that a reader may have.
    }
}

// Fuzz walks this table from top to bottom for each frame. An opcode without a row gets no reader,
// just the sanitizing check, so a new message is not exercised until it has a row. Opcodes with
// the same body may share a reader, as the two depot moves do, but no opcode appears twice.
constexpr std::pair<Opcode, void (*)(PacketReader&)> Readers[] = {
    {Opcode::DepotDeposit, Try<BankMessages::ReadItemMove>},
    {Opcode::DepotWithdraw, Try<BankMessages::ReadItemMove>},
    {Opcode::BankGold, Try<BankMessages::ReadGold>},
    {Opcode::TravelGo, Try<BankMessages::ReadTravel>},
    {Opcode::DepotOpen, Try<BankMessages::ReadDepot>},
    {Opcode::TravelOpen, Try<BankMessages::ReadTravelRoutes>},
    {Opcode::BuffStatus, Try<BuffMessages::ReadStatus>},
    {Opcode::Chat, Try<ChatMessages::ReadSay>},
    {Opcode::ChatMessage, Try<ChatMessages::ReadLine>},
    {Opcode::Attack, Try<CombatMessages::ReadAttack>},
    {Opcode::Damage, Try<CombatMessages::ReadDamage>},
    {Opcode::Heal, Try<CombatMessages::ReadHeal>},
    {Opcode::Effect, Try<CombatMessages::ReadEffect>},
    {Opcode::AttackEffect, Try<CombatMessages::ReadAttackEffect>},
    {Opcode::StatsUpdate, Try<CombatMessages::ReadStatsUpdate>},
    {Opcode::EventList, Try<EventMessages::ReadList>},
    {Opcode::FriendRequest, Try<FriendMessages::ReadRequest>},
    {Opcode::FriendRespond, Try<FriendMessages::ReadRespond>},
    {Opcode::FriendRemove, Try<FriendMessages::ReadRemove>},
    {Opcode::Block, Try<FriendMessages::ReadBlock>},
    {Opcode::Unblock, Try<FriendMessages::ReadUnblock>},
    {Opcode::Whisper, Try<FriendMessages::ReadWhisper>},
    {Opcode::FriendRequested, Try<FriendMessages::ReadRequested>},
    {Opcode::FriendList, Try<FriendMessages::ReadList>},
    {Opcode::WhisperMessage, Try<FriendMessages::ReadWhisperLine>},
    {Opcode::GuildCreate, Try<GuildMessages::ReadCreate>},
    {Opcode::GuildInvite, Try<GuildMessages::ReadInvite>},
    {Opcode::GuildRespond, Try<GuildMessages::ReadRespond>},
    {Opcode::GuildKick, Try<GuildMessages::ReadKick>},
    {Opcode::GuildSetRank, Try<GuildMessages::ReadSetRank>},
    {Opcode::GuildSetMotd, Try<GuildMessages::ReadSetMotd>},
    {Opcode::GuildChat, Try<GuildMessages::ReadSay>},
    {Opcode::GuildInvited, Try<GuildMessages::ReadInvited>},
    {Opcode::GuildInfo, Try<GuildMessages::ReadInfo>},
    {Opcode::GuildChatMessage, Try<GuildMessages::ReadLine>},
    {Opcode::UseItem, Try<ItemMessages::ReadUseItem>},
    {Opcode::MoveItem, Try<ItemMessages::ReadMoveItem>},
    {Opcode::InventoryUpdate, Try<ItemMessages::ReadInventoryUpdate>},
    {Opcode::FoodStatus, Try<ItemMessages::ReadFoodStatus>},
    {Opcode::SystemMessage, Try<ItemMessages::ReadSystemMessage>},
    {Opcode::OpenCorpse, Try<LootMessages::ReadOpenCorpse>},
    {Opcode::TakeLoot, Try<LootMessages::ReadTakeLoot>},
    {Opcode::LootArea, Try<LootMessages::ReadLootArea>},
    {Opcode::TakeLootItem, Try<LootMessages::ReadTakeLootItem>},
    {Opcode::CorpseSpawn, Try<LootMessages::ReadCorpseSpawn>},
    {Opcode::CorpseDespawn, Try<LootMessages::ReadCorpseDespawn>},
    {Opcode::CorpseContents, Try<LootMessages::ReadCorpseContents>},
    {Opcode::NearbyLoot, Try<LootMessages::ReadNearbyLoot>},
    {Opcode::LumoShopBuy, Try<LumoMessages::ReadBuy>},
    {Opcode::LumoShopOpen, Try<LumoMessages::ReadShop>},
    {Opcode::Handshake, Try<Messages::ReadHandshake>},
    {Opcode::DevCommand, Try<Messages::ReadDevCommand>},
    {Opcode::HandshakeResult, Try<Messages::ReadHandshakeResult>},
    {Opcode::LogoutResult, Try<Messages::ReadLogoutResult>},
    {Opcode::Disconnect, Try<Messages::ReadDisconnect>},
    {Opcode::NpcTalk, Try<NpcMessages::ReadTalk>},
    {Opcode::NpcChoose, Try<NpcMessages::ReadChoose>},
    {Opcode::ShopBuy, Try<NpcMessages::ReadBuy>},
    {Opcode::ShopSell, Try<NpcMessages::ReadSell>},
    {Opcode::QuestUpdate, Try<NpcMessages::ReadQuests>},
    {Opcode::NpcDialog, Try<NpcMessages::ReadDialog>},
    {Opcode::ShopOpen, Try<NpcMessages::ReadShop>},
    {Opcode::PartyInvite, Try<PartyMessages::ReadInvite>},
    {Opcode::PartyRespond, Try<PartyMessages::ReadRespond>},
    {Opcode::PartyKick, Try<PartyMessages::ReadKick>},
    {Opcode::PartySetMode, Try<PartyMessages::ReadSetMode>},
    {Opcode::PartyInvited, Try<PartyMessages::ReadInvited>},
    {Opcode::PartyUpdate, Try<PartyMessages::ReadUpdate>},
    {Opcode::GiftClaim, Try<PlanMessages::ReadClaim>},
    {Opcode::PlanConfig, Try<PlanMessages::ReadConfig>},
    {Opcode::GiftList, Try<PlanMessages::ReadGifts>},
    {Opcode::CatalogInfo, Try<PlanMessages::ReadCatalog>},
    {Opcode::CharacterSheet, Try<ProgressionMessages::ReadSheet>},
    {Opcode::SetCombatMode, Try<PvpMessages::ReadSetCombatMode>},
    {Opcode::EntityMark, Try<PvpMessages::ReadEntityMark>},
    {Opcode::PvpStatus, Try<PvpMessages::ReadStatus>},
    {Opcode::CastSpell, Try<SpellMessages::ReadCastSpell>},
    {Opcode::ChooseSubclass, Try<SpellMessages::ReadChooseSubclass>},
    {Opcode::SpellEffect, Try<SpellMessages::ReadSpellEffect>},
    {Opcode::PlayerInfo, Try<SpellMessages::ReadPlayerInfo>},
    {Opcode::Move, Try<WorldMessages::ReadMove>},
    {Opcode::SetMount, Try<WorldMessages::ReadSetMount>},
    {Opcode::SetOutfit, Try<WorldMessages::ReadSetOutfit>},
    {Opcode::EnterWorld, Try<WorldMessages::ReadEnterWorld>},
    {Opcode::EntitySpawn, Try<WorldMessages::ReadEntitySpawn>},
    {Opcode::EntityDespawn, Try<WorldMessages::ReadEntityDespawn>},
    {Opcode::EntityMove, Try<WorldMessages::ReadEntityMove>},
    {Opcode::MoveResult, Try<WorldMessages::ReadMoveResult>},
};

// Holds Sanitize to two promises for whatever bytes come in: the result is no longer than a chat
// line may be, and cleaning it again changes nothing.
void CheckSanitize(std::string_view raw) {
    const std::string cleaned = ChatMessages::Sanitize(raw);
    // If one pass left "a " and a second made it "a", the two would differ and the run would
    // abort. An abort is used because no handler further up can swallow it.
    if (Text::Length(cleaned) > ChatMessages::MaxLength || ChatMessages::Sanitize(cleaned) != cleaned) std::abort();
}

// Treats the whole input as one stream that may hold many frames. A body that its reader refuses
// costs only that frame, as Try catches the exception, while a failure in the framing ends the
// input, since the start of the next frame is then unknown.
void Fuzz(ByteSpan input) {
    // The second argument runs from 1 to 7 and depends on the input's size alone, so a saved input
    // repeats the same run: 20 bytes give 7, 21 give 1.
    MemoryStream stream(input, 1 + input.size() % 7);
    try {
        // An empty optional ends the loop. The body lives until the end of the round, so it
        // outlasts both the reader and the text view made from it.
        while (const std::optional<Body> body = stream.ReadPacket(UINT16_MAX)) {
            // This stands outside Try, so a format exception raised here would end the whole input
            // and not just the frame.
            PacketReader r(*body);
            for (const auto& [opcode, read] : Readers) {
                // The scan goes on after a match, but as no opcode has two rows, at most one
                // reader runs on a body.
                if (opcode == r.Opcode()) read(r);
            }
            // Checked whatever the opcode, so Sanitize is exercised even by inputs without a chat
            // message.
            CheckSanitize(AsText(*body));
        }
    } catch (const PacketFormatException&) {
        // A bad length.
    } catch (const EndOfStreamError&) {
        // A frame cut short.
    }
}

}  // namespace
}  // namespace Tessaril::Shared

// libFuzzer finds this function by its exact C name and calls it many times in one process, so
// nothing may carry over from one input to the next. The size may be 0, and the bytes belong to
// the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tessaril::Shared::Fuzz({data, size});
    return 0;
}
