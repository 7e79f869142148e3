#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/guid.h"
#include "shared/definitions/enums.h"
#include "shared/protocol/frame.h"
#include "shared/protocol/packet_reader.h"

namespace Tessaril::Shared {

/// One page of a dialogue.
struct NpcDialog {
    std::int64_t NpcId = 0;
    std::string NameKey{};
    std::string Sprite{};
    std::string TextKey{};               ///< Empty when the dialogue is closed.
    std::vector<std::string> Options{};  ///< The text keys of the answers.

    bool operator==(const NpcDialog&) const = default;
};

struct ShopGood {
    std::string ItemId{};
    int Price = 0;

    bool operator==(const ShopGood&) const = default;
};

struct ShopView {
    std::int64_t NpcId = 0;
    std::string NameKey{};
    std::vector<ShopGood> Sells{};
    bool Buys = false;  ///< The NPC also buys from the player.

    bool operator==(const ShopView&) const = default;
};

struct QuestStepView {
    QuestStepType Type = QuestStepType::Kill;  ///< As sent: it may have no name.
    std::string Target{};
    int Count = 0;
    int Progress = 0;

    bool Done() const { return Progress >= Count; }

    bool operator==(const QuestStepView&) const = default;
};

struct QuestRewardView {
    std::string ItemId{};
    int Quantity = 0;
    bool Guaranteed = false;  ///< Otherwise the item is only a chance.

    bool operator==(const QuestRewardView&) const = default;
};

/// One quest of the player's log.
struct QuestView {
    std::string Id{};
    std::string NameKey{};
    bool Ready = false;  ///< Every step is done, and the quest waits to be handed in.
    std::vector<QuestStepView> Steps{};
    bool Completed = false;
    std::string Giver{};
    std::string TurnIn{};  ///< Empty when the quest goes back to its giver.
    bool AnyOrder = false;
    std::int64_t RewardXp = 0;
    std::int64_t RewardGold = 0;
    std::vector<QuestRewardView> RewardItems{};

    bool operator==(const QuestView&) const = default;
};

struct NpcChoosePayload {
    std::int64_t NpcId = 0;
    std::uint8_t Option = 0;

    bool operator==(const NpcChoosePayload&) const = default;
};

struct ShopBuyPayload {
    std::int64_t NpcId = 0;
    std::string ItemId{};
    int Quantity = 0;

    bool operator==(const ShopBuyPayload&) const = default;
};

struct ShopSellPayload {
    std::int64_t NpcId = 0;
    Guid ItemId{};

    bool operator==(const ShopSellPayload&) const = default;
};

/// Dialogues, shops and the quest log.
namespace NpcMessages {

/// The `Choose` option that closes the dialogue.
inline constexpr std::uint8_t Close = 255;

// Client to server.

Frame Talk(std::int64_t npcId);
std::int64_t ReadTalk(PacketReader& r);

/// `option` is an index into the dialogue's options, or `Close`.
Frame Choose(std::int64_t npcId, std::uint8_t option);
NpcChoosePayload ReadChoose(PacketReader& r);

/// `quantity` is clamped into 1..100.
Frame Buy(std::int64_t npcId, std::string_view itemId, int quantity);
ShopBuyPayload ReadBuy(PacketReader& r);

/// Sells the whole stack.
Frame Sell(std::int64_t npcId, const Guid& itemId);
ShopSellPayload ReadSell(PacketReader& r);

// Server to client.

/// The whole log, active and completed quests together.
Frame Quests(std::span<const QuestView> quests);
std::vector<QuestView> ReadQuests(PacketReader& r);

Frame Dialog(const NpcDialog& dialog);
/// An empty page, which closes the client's dialogue window.
Frame DialogClosed(std::int64_t npcId);
NpcDialog ReadDialog(PacketReader& r);

Frame Shop(const ShopView& shop);
ShopView ReadShop(PacketReader& r);

}  // namespace NpcMessages

}  // namespace Tessaril::Shared
