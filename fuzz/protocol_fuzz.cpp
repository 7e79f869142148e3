// Cuts the input into frames and hands each body to every reader, whatever its opcode.

#include <cstdlib>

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

template <auto Read>
void Try(BodyView body) {
    try {
        PacketReader r(body);
        Read(r);
    } catch (const PacketFormatException&) {
        // The only failure that a reader may have.
    }
}

constexpr void (*Readers[])(BodyView) = {
    Try<BankMessages::ReadItemMove>,
    Try<BankMessages::ReadGold>,
    Try<BankMessages::ReadTravel>,
    Try<BankMessages::ReadDepot>,
    Try<BankMessages::ReadTravelRoutes>,
    Try<BuffMessages::ReadStatus>,
    Try<ChatMessages::ReadSay>,
    Try<ChatMessages::ReadLine>,
    Try<CombatMessages::ReadAttack>,
    Try<CombatMessages::ReadDamage>,
    Try<CombatMessages::ReadHeal>,
    Try<CombatMessages::ReadEffect>,
    Try<CombatMessages::ReadAttackEffect>,
    Try<CombatMessages::ReadStatsUpdate>,
    Try<EventMessages::ReadList>,
    Try<FriendMessages::ReadRequest>,
    Try<FriendMessages::ReadRespond>,
    Try<FriendMessages::ReadRemove>,
    Try<FriendMessages::ReadBlock>,
    Try<FriendMessages::ReadUnblock>,
    Try<FriendMessages::ReadWhisper>,
    Try<FriendMessages::ReadRequested>,
    Try<FriendMessages::ReadList>,
    Try<FriendMessages::ReadWhisperLine>,
    Try<GuildMessages::ReadCreate>,
    Try<GuildMessages::ReadInvite>,
    Try<GuildMessages::ReadRespond>,
    Try<GuildMessages::ReadKick>,
    Try<GuildMessages::ReadSetRank>,
    Try<GuildMessages::ReadSetMotd>,
    Try<GuildMessages::ReadSay>,
    Try<GuildMessages::ReadInvited>,
    Try<GuildMessages::ReadInfo>,
    Try<GuildMessages::ReadLine>,
    Try<ItemMessages::ReadUseItem>,
    Try<ItemMessages::ReadMoveItem>,
    Try<ItemMessages::ReadInventoryUpdate>,
    Try<ItemMessages::ReadFoodStatus>,
    Try<ItemMessages::ReadSystemMessage>,
    Try<LootMessages::ReadOpenCorpse>,
    Try<LootMessages::ReadTakeLoot>,
    Try<LootMessages::ReadLootArea>,
    Try<LootMessages::ReadTakeLootItem>,
    Try<LootMessages::ReadCorpseSpawn>,
    Try<LootMessages::ReadCorpseDespawn>,
    Try<LootMessages::ReadCorpseContents>,
    Try<LootMessages::ReadNearbyLoot>,
    Try<LumoMessages::ReadBuy>,
    Try<LumoMessages::ReadShop>,
    Try<Messages::ReadHandshake>,
    Try<Messages::ReadDevCommand>,
    Try<Messages::ReadHandshakeResult>,
    Try<Messages::ReadLogoutResult>,
    Try<Messages::ReadDisconnect>,
    Try<NpcMessages::ReadTalk>,
    Try<NpcMessages::ReadChoose>,
    Try<NpcMessages::ReadBuy>,
    Try<NpcMessages::ReadSell>,
    Try<NpcMessages::ReadQuests>,
    Try<NpcMessages::ReadDialog>,
    Try<NpcMessages::ReadShop>,
    Try<PartyMessages::ReadInvite>,
    Try<PartyMessages::ReadRespond>,
    Try<PartyMessages::ReadKick>,
    Try<PartyMessages::ReadSetMode>,
    Try<PartyMessages::ReadInvited>,
    Try<PartyMessages::ReadUpdate>,
    Try<PlanMessages::ReadClaim>,
    Try<PlanMessages::ReadConfig>,
    Try<PlanMessages::ReadGifts>,
    Try<PlanMessages::ReadCatalog>,
    Try<ProgressionMessages::ReadSheet>,
    Try<PvpMessages::ReadSetCombatMode>,
    Try<PvpMessages::ReadEntityMark>,
    Try<PvpMessages::ReadStatus>,
    Try<SpellMessages::ReadCastSpell>,
    Try<SpellMessages::ReadChooseSubclass>,
    Try<SpellMessages::ReadSpellEffect>,
    Try<SpellMessages::ReadPlayerInfo>,
    Try<WorldMessages::ReadMove>,
    Try<WorldMessages::ReadSetMount>,
    Try<WorldMessages::ReadSetOutfit>,
    Try<WorldMessages::ReadEnterWorld>,
    Try<WorldMessages::ReadEntitySpawn>,
    Try<WorldMessages::ReadEntityDespawn>,
    Try<WorldMessages::ReadEntityMove>,
    Try<WorldMessages::ReadMoveResult>,
};

void CheckSanitize(std::string_view raw) {
    const std::string cleaned = ChatMessages::Sanitize(raw);
    if (Text::Length(cleaned) > ChatMessages::MaxLength || ChatMessages::Sanitize(cleaned) != cleaned) std::abort();
}

void Fuzz(ByteSpan input) {
    MemoryStream stream(input, 1 + input.size() % 7);
    try {
        while (const std::optional<Body> body = stream.ReadPacket(UINT16_MAX)) {
            for (const auto read : Readers) read(*body);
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tessaril::Shared::Fuzz({data, size});
    return 0;
}
