/*
 * Encodes and decodes the messages about corpses and their loot, and works out how far a corpse
 * has decayed. Loot goes out in two forms: the contents of one corpse, or a list summed over the
 * corpses nearby. The two item writers differ in how they narrow the quantity but share one
 * layout, so a single ReadItem serves both lists.
 */
#include "shared/protocol/loot_messages.h"

#include "shared/protocol/packet_writer.h"
#include "shared/protocol/wire_values.h"
#include "shared/protocol/world_messages.h"

namespace Tessaril::Shared {

// With a lifetime of 90000 ms, an age of 29999 gives 0, 30000 gives 1, 59999 still gives 1, and
// 60000 gives 2. An age past the lifetime stays at 2. The test for a lifetime of 0 or less comes
// first, as otherwise an age of 0 would pass both comparisons and give 2.
int CorpseSnapshot::StageAt(double ageMs, double lifeMs) {
    if (lifeMs <= 0 || ageMs < lifeMs / 3) return 0;
    return ageMs < 2 * lifeMs / 3 ? 1 : 2;
}

namespace LootMessages {
namespace {

// Keep this layout equal to WriteNearbyItem, because ReadItem decodes both.
void WriteCorpseItem(PacketWriter& w, const LootItem& item) {
    w.WriteString(item.DefId).WriteUInt16(Wire::Low16(item.Quantity)).WriteEnum(item.Rarity);
}

// An entry sums the loot of many corpses, so its quantity may outgrow the field.
void WriteNearbyItem(PacketWriter& w, const LootItem& item) {
    w.WriteString(item.DefId).WriteUInt16(Wire::Clamp16(item.Quantity)).WriteEnum(item.Rarity);
}

LootItem ReadItem(PacketReader& r) {
    return {.DefId = r.ReadString(), .Quantity = r.ReadUInt16(), .Rarity = r.ReadEnum<Rarity>()};
}

}  // namespace

Frame OpenCorpse(std::int64_t corpseId) {
    return PacketWriter(Opcode::OpenCorpse).WriteInt64(corpseId).ToArray();
}

std::int64_t ReadOpenCorpse(PacketReader& r) {
    return r.ReadInt64();
}

// TakeAll travels in the same byte as an ordinary index, which leaves 0 to 254 for single items.
Frame TakeLoot(std::int64_t corpseId, std::uint8_t index) {
    return PacketWriter(Opcode::TakeLoot).WriteInt64(corpseId).WriteByte(index).ToArray();
}

TakeLootPayload ReadTakeLoot(PacketReader& r) {
    return {.CorpseId = r.ReadInt64(), .Index = r.ReadByte()};
}

Frame LootArea(std::uint8_t radius) {
    return PacketWriter(Opcode::LootArea).WriteByte(radius).ToArray();
}

std::uint8_t ReadLootArea(PacketReader& r) {
    return r.ReadByte();
}

// Names no corpse: an entry of the nearby list may cover several, so the definition id and rarity
// identify it instead.
Frame TakeLootItem(std::string_view defId, Rarity rarity) {
    return PacketWriter(Opcode::TakeLootItem).WriteString(defId).WriteEnum(rarity).ToArray();
}

TakeLootItemPayload ReadTakeLootItem(PacketReader& r) {
    return {.DefId = r.ReadString(), .Rarity = r.ReadEnum<Rarity>()};
}

// The writer is a named variable because WritePosition is a free function that takes it and hands
// it back for the rest of the chain.
Frame CorpseSpawn(const CorpseSnapshot& corpse) {
    PacketWriter w(Opcode::CorpseSpawn);
    w.WriteInt64(corpse.Id);
    return WorldMessages::WritePosition(w, corpse.Position)
        .WriteString(corpse.Sprite)
        .WriteString(corpse.NameKey)
        .WriteBool(corpse.HasLoot)
        .WriteInt32(corpse.AgeMs)
        .WriteInt32(corpse.LifeMs)
        .ToArray();
}

// The position is read second, between the id and the sprite, just where CorpseSpawn writes it.
CorpseSnapshot ReadCorpseSpawn(PacketReader& r) {
    return {
        .Id = r.ReadInt64(),
        .Position = WorldMessages::ReadPosition(r),
        .Sprite = r.ReadString(),
        .NameKey = r.ReadString(),
        .HasLoot = r.ReadBool(),
        .AgeMs = r.ReadInt32(),
        .LifeMs = r.ReadInt32(),
    };
}

Frame CorpseDespawn(std::int64_t corpseId) {
    return PacketWriter(Opcode::CorpseDespawn).WriteInt64(corpseId).ToArray();
}

std::int64_t ReadCorpseDespawn(PacketReader& r) {
    return r.ReadInt64();
}

Frame CorpseContents(std::int64_t corpseId, std::string_view nameKey, std::span<const LootItem> items) {
    return PacketWriter(Opcode::CorpseContents)
        .WriteInt64(corpseId)
        .WriteString(nameKey)
        .WriteList8(items, WriteCorpseItem)
        .ToArray();
}

CorpseContentsPayload ReadCorpseContents(PacketReader& r) {
    return {.CorpseId = r.ReadInt64(), .NameKey = r.ReadString(), .Items = r.ReadList8(ReadItem)};
}

// The list is cut to 255 entries before WriteList8 sees it. With 300 entries the last 45 are left
// out, so the caller's order decides what is shown.
Frame NearbyLoot(std::span<const LootItem> items) {
    return PacketWriter(Opcode::NearbyLoot).WriteList8(Wire::First255(items), WriteNearbyItem).ToArray();
}

std::vector<LootItem> ReadNearbyLoot(PacketReader& r) {
    return r.ReadList8(ReadItem);
}

}  // namespace LootMessages
}  // namespace Tessaril::Shared
