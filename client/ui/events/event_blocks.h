#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/style.h"
#include "shared/protocol/event_messages.h"
#include "shared/protocol/npc_messages.h"

namespace Tessaril::Client {

/// One piece of the column with which an event describes itself. One that cannot be understood takes no room.
struct EventBlock {
    enum class Kind : std::uint8_t { None, Banner, Title, Countdown, Text, Bonus, Quests, GoTo, OpenQuests };

    Kind Type = Kind::None;
    std::string Subject{};        ///< A banner's picture, or the locale key of a text or caption.
    std::optional<Vec2Int> At{};  ///< The tile of a `GoTo`.
};

/// The event's own column; the standard one when its screen is empty or, with a warning, unreadable.
std::vector<EventBlock> BlocksOf(const EventView& event);

/// 0 for a block that is not drawn.
float BlockHeight(const EventBlock& block, const EventView& event, float width);

/// True when the block is a button that was pressed. `quests` is the player's log, or null before play.
bool DrawBlock(const EventBlock& block, const EventView& event, Rect rect, const Gui::Style& button,
               const std::vector<QuestView>* quests);

}  // namespace Tessaril::Client
