#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/guid.h"
#include "base/string_map.h"
#include "shared/protocol/frame.h"
#include "shared/protocol/item_messages.h"
#include "shared/protocol/npc_messages.h"

namespace Tessaril::Client {

/// Turns the difference between two of the server's updates into a sound. The first update of a kind is silent.
class SoundCues {
public:
    /// The sound of a request on its way out.
    static void SoundForAction(const Frame& frame);

    void SoundForGold(std::int64_t gold);
    void SoundForInventory(const InventoryView& inventory);
    /// At most one cue: that of the greatest progress.
    void SoundForQuests(std::span<const QuestView> quests);

private:
    struct QuestState {
        bool Ready = false;
        bool Completed = false;
    };

    std::optional<std::int64_t> _heardGold;
    std::optional<std::int64_t> _heardItems;
    std::optional<std::vector<Guid>> _heardEquipment;
    std::optional<StringMap<QuestState>> _heardQuests;
};

}  // namespace Tessaril::Client
