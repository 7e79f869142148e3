#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/text_fill.h"
#include "platform/gui/style.h"
#include "shared/protocol/npc_messages.h"

namespace Tessaril::Client {

/// The active and the completed quests, and all about the selected one.
class QuestJournal {
public:
    void Draw(std::span<const QuestView> quests, float width, float height, const Gui::Style& button);

    static const std::string& Status(const QuestView& quest);
    static Color StatusColor(const QuestView& quest);

    bool Open = false;

private:
    void DrawTabs(Rect window, std::span<const QuestView> quests);
    /// Falls back to the first quest of the tab, which must have one.
    const QuestView& Selected();
    void Select(const QuestView& quest);
    void DrawRow(Rect row, const QuestView& quest);
    void DrawDetails(Rect box, const QuestView& quest);

    // Each of these returns the top of the line after its last.
    float DrawQuest(const QuestView& quest, float x, float y, float width);
    float DrawSteps(const QuestView& quest, float x, float y, float width);
    float DrawRewards(const QuestView& quest, float x, float y, float width);

    bool _showCompleted = false;
    std::optional<std::string> _selected;
    float _scroll = 0;
    float _detailsScroll = 0;
    float _detailsHeight = 0;  ///< As last drawn.

    std::vector<const QuestView*> _shown;  ///< The quests of the tab, for the length of one pass.
    Text::Buffer _text;
    std::string _line;
};

}  // namespace Tessaril::Client
