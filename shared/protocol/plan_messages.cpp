/*
 * Encodes and decodes premium plans, gift lists, gift claims and the cosmetics catalogue. The
 * helpers handle one record each, and the list calls of the writer and reader run them once per
 * element behind a count, nesting where a gift holds rewards or an entry holds plan keys. Fields
 * carry no tags, so each pair of helpers must keep the same order and widths; one extra or missing
 * field would shift everything after it, including the following records.
 */
#include "shared/protocol/plan_messages.h"

#include "base/numbers.h"
#include "shared/protocol/packet_writer.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared::PlanMessages {
namespace {

// Fractions travel as whole ten-thousandths: a bonus of 0.125 is sent as 1250, and detail finer
// than 0.0001 is rounded away. The id, character limit and hotbar slots have one byte each, so
// they arrive as 0..255, and the depot slots arrive as 0..65535.
void WritePlan(PacketWriter& w, const PlanBenefits& plan) {
    w.WriteByte(Wire::Low8(plan.Id))
        .WriteString(plan.Key)
        .WriteInt32(plan.Sort)
        .WriteBool(plan.Archived)
        .WriteString(plan.BadgeColor)
        .WriteInt32(RoundToInt(plan.XpBonus * Scale))
        .WriteInt32(RoundToInt(plan.DeathPenaltyReduction * Scale))
        .WriteInt32(RoundToInt(plan.TravelDiscount * Scale))
        .WriteUInt16(Wire::Low16(plan.DepotSlots))
        .WriteByte(Wire::Low8(plan.MaxCharacters))
        .WriteBool(plan.ExtraBag)
        .WriteByte(Wire::Low8(plan.HotbarSlots))
        .WriteInt32(RoundToInt(plan.LumosFromHunting * Scale))
        .WriteBool(plan.OnSale);
    w.WriteString(plan.NamePt).WriteString(plan.NameEn).WriteString(plan.NameEs);
    w.WriteString(plan.DescriptionPt).WriteString(plan.DescriptionEn).WriteString(plan.DescriptionEs);
}

PlanBenefits ReadPlan(PacketReader& r) {
    PlanBenefits plan;
    plan.Id = r.ReadByte();
    plan.Key = r.ReadString();
    plan.Sort = r.ReadInt32();
    plan.Archived = r.ReadBool();
    plan.BadgeColor = r.ReadString();
    // `Scale` is a double, so 1250 / `Scale` gives 0.125; an integer divisor would drop the
    // fraction.
    plan.XpBonus = r.ReadInt32() / Scale;
    plan.DeathPenaltyReduction = r.ReadInt32() / Scale;
    plan.TravelDiscount = r.ReadInt32() / Scale;
    plan.DepotSlots = r.ReadUInt16();
    plan.MaxCharacters = r.ReadByte();
    plan.ExtraBag = r.ReadBool();
    plan.HotbarSlots = r.ReadByte();
    plan.LumosFromHunting = r.ReadInt32() / Scale;
    plan.OnSale = r.ReadBool();
    plan.NamePt = r.ReadString();
    plan.NameEn = r.ReadString();
    plan.NameEs = r.ReadString();
    plan.DescriptionPt = r.ReadString();
    plan.DescriptionEn = r.ReadString();
    plan.DescriptionEs = r.ReadString();
    return plan;
}

void WriteReward(PacketWriter& w, const GiftReward& reward) {
    w.WriteString(reward.Kind).WriteString(reward.Ref).WriteInt32(reward.Quantity).WriteString(reward.Rarity);
}

GiftReward ReadReward(PacketReader& r) {
    return {.Kind = r.ReadString(), .Ref = r.ReadString(), .Quantity = r.ReadInt32(), .Rarity = r.ReadString()};
}

void WriteGift(PacketWriter& w, const GiftView& gift) {
    // The cut matters because `WriteList8` raises an error above 255 entries: a gift with 300
    // rewards still goes out, with the first 255.
    w.WriteInt64(gift.Id).WriteString(gift.Title).WriteList8(Wire::First255(gift.Rewards), WriteReward);
}

GiftView ReadGift(PacketReader& r) {
    return {.Id = r.ReadInt64(), .Title = r.ReadString(), .Rewards = r.ReadList8(ReadReward)};
}

void WriteEntry(PacketWriter& w, const CatalogEntry& entry) {
    w.WriteString(entry.Kind)
        .WriteString(entry.Id)
        .WriteString(entry.Sprite)
        .WriteString(entry.BaseSprite)
        .WriteString(entry.NamePt)
        .WriteString(entry.NameEn)
        .WriteString(entry.NameEs)
        .WriteString(entry.Rarity)
        .WriteInt32(entry.Sort)
        .WriteBool(entry.InCollection)
        .WriteBool(entry.Archived)
        .WriteList8(Wire::First255(entry.Plans), &PacketWriter::WriteString)
        .WriteBool(entry.NeedsPlan)
        .WriteString(entry.Unlock);
}

CatalogEntry ReadEntry(PacketReader& r) {
    CatalogEntry entry;
    entry.Kind = r.ReadString();
    entry.Id = r.ReadString();
    entry.Sprite = r.ReadString();
    entry.BaseSprite = r.ReadString();
    entry.NamePt = r.ReadString();
    entry.NameEn = r.ReadString();
    entry.NameEs = r.ReadString();
    entry.Rarity = r.ReadString();
    entry.Sort = r.ReadInt32();
    entry.InCollection = r.ReadBool();
    entry.Archived = r.ReadBool();
    // `ReadEntries` calls the member pointer through `std::invoke` on this same reader, so each
    // key moves the shared position on.
    entry.Plans = r.ReadList8(&PacketReader::ReadString);
    entry.NeedsPlan = r.ReadBool();
    entry.Unlock = r.ReadString();
    return entry;
}

}  // namespace

Frame Claim(std::int64_t npcId, std::int64_t giftId) {
    return PacketWriter(Opcode::GiftClaim).WriteInt64(npcId).WriteInt64(giftId).ToArray();
}

GiftClaimPayload ReadClaim(PacketReader& r) {
    return {.NpcId = r.ReadInt64(), .GiftId = r.ReadInt64()};
}

// Plans are not cut to 255 as rewards are: a longer list raises an argument error and no frame is
// made.
Frame Config(std::span<const PlanBenefits> plans) {
    return PacketWriter(Opcode::PlanConfig).WriteList8(plans, WritePlan).ToArray();
}

std::vector<PlanBenefits> ReadConfig(PacketReader& r) {
    return r.ReadList8(ReadPlan);
}

// The 16-bit count allows more than 255 gifts, but the whole body must still fit in 65535 bytes,
// which `ToArray` checks at the end.
Frame Gifts(std::int64_t npcId, std::span<const GiftView> gifts) {
    return PacketWriter(Opcode::GiftList).WriteInt64(npcId).WriteList16(gifts, WriteGift).ToArray();
}

GiftListPayload ReadGifts(PacketReader& r) {
    return {.NpcId = r.ReadInt64(), .Gifts = r.ReadList16(ReadGift)};
}

Frame Catalog(std::span<const CatalogEntry> entries, std::span<const std::string> owned) {
    return PacketWriter(Opcode::CatalogInfo)
        .WriteList16(entries, WriteEntry)
        .WriteList16(owned, &PacketWriter::WriteString)
        .ToArray();
}

CatalogPayload ReadCatalog(PacketReader& r) {
    // The owned keys start wherever the last entry ends, so the entries must be read first; braced
    // initialisers guarantee that order.
    return {.Entries = r.ReadList16(ReadEntry), .Owned = r.ReadList16(&PacketReader::ReadString)};
}

}  // namespace Tessaril::Shared::PlanMessages
