/*
 * Plays a sound when a gold, inventory or quest update differs from the one before. Those methods
 * compare with the `_heard` fields and then overwrite them, so updates must arrive in order; an
 * empty optional means nothing was heard yet. Outgoing requests are judged by opcode alone and
 * leave nothing behind.
 */
#include "client/app/sound_cues.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "client/kit/sound.h"

namespace Tessaril::Client {

void SoundCues::SoundForAction(const Frame& frame) {
    const Opcode opcode = PacketReader(frame.Body()).Opcode();
    if (opcode == Opcode::UseItem) Sound::Play("item_use");
    if (opcode == Opcode::ShopBuy || opcode == Opcode::ShopSell) Sound::Play("shop");
}

void SoundCues::SoundForGold(std::int64_t gold) {
    if (_heardGold && *_heardGold < gold) Sound::Play("coin");
    _heardGold = gold;
}

void SoundCues::SoundForInventory(const InventoryView& inventory) {
    std::int64_t items = 0;
    for (const ItemView& item : inventory.Backpack) items += item.Quantity;
    std::vector<Guid> equipment;
    equipment.reserve(inventory.Equipment.size());
    for (const ItemView& item : inventory.Equipment) equipment.push_back(item.Id);

    // Equipment is checked first: taking off an item may raise the backpack from 5 to 6, yet only
    // "equip" plays.
    if (_heardEquipment && *_heardEquipment != equipment) {
        Sound::Play("equip");
    } else if (_heardItems && *_heardItems < items) {
        Sound::Play("loot_item");
    }
    _heardItems = items;
    _heardEquipment = std::move(equipment);
}

void SoundCues::SoundForQuests(std::span<const QuestView> quests) {
    enum Progress : std::uint8_t { None, New, Ready, Done };
    // Indexed by Progress, so both must keep the same order, from least to greatest.
    static constexpr std::array<std::string_view, 4> Cues{"", "quest_new", "quest_ready", "quest_done"};

    const auto progressOf = [this](const QuestView& quest) {
        if (!_heardQuests) return None;
        const QuestState* before = Lookup(*_heardQuests, quest.Id);
        // A quest that first appears already completed stays silent.
        if (!before) return quest.Completed ? None : New;
        if (quest.Completed && !before->Completed) return Done;
        return quest.Ready && !before->Ready ? Ready : None;
    };

    Progress greatest = None;
    StringMap<QuestState> seen;
    for (const QuestView& quest : quests) {
        greatest = std::max(greatest, progressOf(quest));
        seen[quest.Id] = {quest.Ready, quest.Completed};
    }
    if (greatest != None) Sound::Play(Cues[greatest], 1, 0);
    // Replaces the whole map, so a quest that drops out and returns counts as new.
    _heardQuests = std::move(seen);
}

}  // namespace Tessaril::Client
