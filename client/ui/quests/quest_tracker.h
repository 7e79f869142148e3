#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/protocol/npc_messages.h"

namespace Tessaril::Client {

/// Holds the quest log, and lists its unfinished quests on the heads-up display.
class QuestTracker {
public:
    /// Hangs from its top right corner. Returns the height it took: 0 with nothing to track.
    float Draw(float right, float top, float width);

    /// A step's line: the mark of whether it is done, what to do, and how far it has come. Written into `buffer`.
    static std::string_view StepText(std::string& buffer, const QuestStepView& step);

    /// A variant without a name of its own, such as "npc_guard_north", takes that of "npc_guard".
    static const std::string& NpcName(std::string_view id);

    std::vector<QuestView> Quests;

private:
    std::string _step;
};

}  // namespace Tessaril::Client
