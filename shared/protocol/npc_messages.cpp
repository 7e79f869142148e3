/*
 * Encodes and decodes talk, shop and quest messages. A dialog, a shop or the quest list is sent as
 * one frame, with small helper pairs for the nested goods, steps and rewards. The client's replies
 * carry the NPC's id first, followed by the option, good or item chosen. Every helper pair must
 * keep the same field order on both sides, since one misread field shifts everything after it in
 * the list.
 */
#include "shared/protocol/npc_messages.h"

#include <algorithm>

#include "shared/protocol/packet_writer.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared::NpcMessages {
namespace {

// Upper limit that Buy puts on a single purchase.
constexpr int MaxBuyQuantity = 100;

void WriteGood(PacketWriter& w, const ShopGood& good) {
    w.WriteString(good.ItemId).WriteInt32(good.Price);
}

ShopGood ReadGood(PacketReader& r) {
    return {.ItemId = r.ReadString(), .Price = r.ReadInt32()};
}

// Count and Progress are clamped one by one, so a value of 70000 is sent as 65535 and a negative
// one as 0.
void WriteStep(PacketWriter& w, const QuestStepView& step) {
    w.WriteEnum(step.Type)
        .WriteString(step.Target)
        .WriteUInt16(Wire::Clamp16(step.Count))
        .WriteUInt16(Wire::Clamp16(step.Progress));
}

QuestStepView ReadStep(PacketReader& r) {
    return {
        .Type = r.ReadEnum<QuestStepType>(),
        .Target = r.ReadString(),
        .Count = r.ReadUInt16(),
        .Progress = r.ReadUInt16(),
    };
}

void WriteReward(PacketWriter& w, const QuestRewardView& reward) {
    w.WriteString(reward.ItemId).WriteUInt16(Wire::Clamp16(reward.Quantity)).WriteBool(reward.Guaranteed);
}

QuestRewardView ReadReward(PacketReader& r) {
    return {.ItemId = r.ReadString(), .Quantity = r.ReadUInt16(), .Guaranteed = r.ReadBool()};
}

// Steps and RewardItems are lists of varying length in the middle of the record, so the fields
// behind them have no fixed offset and can only be reached by reading in order.
void WriteQuest(PacketWriter& w, const QuestView& quest) {
    w.WriteString(quest.Id)
        .WriteString(quest.NameKey)
        .WriteBool(quest.Ready)
        .WriteList8(quest.Steps, WriteStep)
        .WriteBool(quest.Completed)
        .WriteString(quest.Giver)
        .WriteInt64(quest.RewardXp)
        .WriteInt64(quest.RewardGold)
        .WriteList8(quest.RewardItems, WriteReward)
        .WriteString(quest.TurnIn)
        .WriteBool(quest.AnyOrder);
}

// Assigns field by field, so the sequence of statements is the wire order. A field added to
// WriteQuest has to be read at the same place here, or the rest of this quest and all later ones
// are misread.
QuestView ReadQuest(PacketReader& r) {
    QuestView quest;
    quest.Id = r.ReadString();
    quest.NameKey = r.ReadString();
    quest.Ready = r.ReadBool();
    quest.Steps = r.ReadList8(ReadStep);
    quest.Completed = r.ReadBool();
    quest.Giver = r.ReadString();
    quest.RewardXp = r.ReadInt64();
    quest.RewardGold = r.ReadInt64();
    quest.RewardItems = r.ReadList8(ReadReward);
    quest.TurnIn = r.ReadString();
    quest.AnyOrder = r.ReadBool();
    return quest;
}

}  // namespace

Frame Talk(std::int64_t npcId) {
    return PacketWriter(Opcode::NpcTalk).WriteInt64(npcId).ToArray();
}

std::int64_t ReadTalk(PacketReader& r) {
    return r.ReadInt64();
}

// The option is a single byte, so a dialog can offer at most 256 distinct choices.
Frame Choose(std::int64_t npcId, std::uint8_t option) {
    return PacketWriter(Opcode::NpcChoose).WriteInt64(npcId).WriteByte(option).ToArray();
}

NpcChoosePayload ReadChoose(PacketReader& r) {
    return {.NpcId = r.ReadInt64(), .Option = r.ReadByte()};
}

// The quantity is forced into 1..100 before it is narrowed, so it fits 16 bits: 0 becomes 1 and
// 250 becomes 100.
Frame Buy(std::int64_t npcId, std::string_view itemId, int quantity) {
    return PacketWriter(Opcode::ShopBuy)
        .WriteInt64(npcId)
        .WriteString(itemId)
        .WriteUInt16(Wire::Low16(std::clamp(quantity, 1, MaxBuyQuantity)))
        .ToArray();
}

ShopBuyPayload ReadBuy(PacketReader& r) {
    return {.NpcId = r.ReadInt64(), .ItemId = r.ReadString(), .Quantity = r.ReadUInt16()};
}

// Identifies one item instance by its Guid, whereas Buy names a kind of good by a string id. No
// quantity is sent.
Frame Sell(std::int64_t npcId, const Guid& itemId) {
    return PacketWriter(Opcode::ShopSell).WriteInt64(npcId).WriteGuid(itemId).ToArray();
}

ShopSellPayload ReadSell(PacketReader& r) {
    return {.NpcId = r.ReadInt64(), .ItemId = r.ReadGuid()};
}

Frame Quests(std::span<const QuestView> quests) {
    return PacketWriter(Opcode::QuestUpdate).WriteList8(quests, WriteQuest).ToArray();
}

std::vector<QuestView> ReadQuests(PacketReader& r) {
    return r.ReadList8(ReadQuest);
}

// The options are plain strings, so the writer's own WriteString member serves as the element
// function and no helper is needed.
Frame Dialog(const NpcDialog& dialog) {
    return PacketWriter(Opcode::NpcDialog)
        .WriteInt64(dialog.NpcId)
        .WriteString(dialog.NameKey)
        .WriteString(dialog.Sprite)
        .WriteString(dialog.TextKey)
        .WriteList8(dialog.Options, &PacketWriter::WriteString)
        .ToArray();
}

// Closing has no opcode of its own: it is a dialog with just the NPC's id set and the other fields
// at their defaults. The receiver gets it through ReadDialog and has to tell it apart by those
// fields.
Frame DialogClosed(std::int64_t npcId) {
    return Dialog({.NpcId = npcId});
}

NpcDialog ReadDialog(PacketReader& r) {
    return {
        .NpcId = r.ReadInt64(),
        .NameKey = r.ReadString(),
        .Sprite = r.ReadString(),
        .TextKey = r.ReadString(),
        .Options = r.ReadList8(&PacketReader::ReadString),
    };
}

// The Buys flag comes after the list of goods, so ReadShop must go through all of them before it
// can read it.
Frame Shop(const ShopView& shop) {
    return PacketWriter(Opcode::ShopOpen)
        .WriteInt64(shop.NpcId)
        .WriteString(shop.NameKey)
        .WriteList8(shop.Sells, WriteGood)
        .WriteBool(shop.Buys)
        .ToArray();
}

ShopView ReadShop(PacketReader& r) {
    return {.NpcId = r.ReadInt64(), .NameKey = r.ReadString(), .Sells = r.ReadList8(ReadGood), .Buys = r.ReadBool()};
}

}  // namespace Tessaril::Shared::NpcMessages
