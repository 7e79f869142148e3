/*
 * Lists the unfinished quests on the heads-up display in two runs over the same code: the first
 * only adds up the heights, the second draws the lines over a background of that size. Both runs
 * go through List and Lines, so the box and its text agree as long as a new kind of line is added
 * there. StepText and NpcName need no tracker, and the quest journal uses them too, so a change to
 * them shows in both places.
 */
#include "client/ui/quests/quest_tracker.h"

#include "base/text_fill.h"
#include "client/content/item_catalog.h"
#include "client/content/l10n.h"
#include "client/ui/common/window_text.h"
#include "platform/gui/event.h"

namespace Tessaril::Client {
namespace {

constexpr float Padding = 5;
constexpr Color ReadyColor{0.55f, 1, 0.55f};
constexpr Color DoneColor{0.6f, 0.6f, 0.6f};

/// The text of "`group`.`id`.name", or that key when there is none.
const std::string& NameIn(std::string_view group, std::string_view id) {
    // Shared by all calls to spare building a new string each time, so names must be looked up
    // from one thread.
    static Text::Buffer key;
    return L10n::T(key.Concat(group, ".", id, ".name"));
}

/// Goes down the tracker's lines, to measure them or to draw them.
class Lines {
public:
    Lines(Vec2 origin, float width, bool draw) : _origin(origin), _width(width), _draw(draw) {}

    void Title(std::string_view text) { Add(text, BoldText(17), UiSkin::Gold, 8, 26); }
    void Step(std::string_view text, Color color) { Add(text, PlainText(15), color, 14, 22); }
    float Height() const { return _height; }

private:
    // Each line starts where the heights so far end, and adds its own whether or not it is drawn.
    // The width loses the indent on the left and 4 on the right before the text is wrapped.
    void Add(std::string_view text, const Gui::Style& style, Color color, float indent, float minHeight) {
        text = UiSkin::Showable(text);
        const float width = _width - indent - 4;
        const float height = std::max(minHeight, Gui::MeasureHeight(text, style, width));
        if (_draw) UiSkin::OutlinedLabel({_origin.X + indent, _origin.Y + _height, width, height}, text, style, color);
        _height += height;
    }

    Vec2 _origin;
    float _width;
    bool _draw;
    float _height = 0;
};

// `lines` comes by value, so each run counts from zero. `buffer` holds one step at a time, used up
// by Step before the next is written.
float List(const std::vector<QuestView>& quests, std::string& buffer, Lines lines) {
    for (const QuestView& quest : quests) {
        if (quest.Completed) continue;
        lines.Title(L10n::T(quest.NameKey));
        // A quest that is ready shows a single line in place of its steps.
        if (quest.Ready) {
            lines.Step(L10n::T("ui.quest.ready"), ReadyColor);
            continue;
        }
        for (const QuestStepView& step : quest.Steps) {
            lines.Step(QuestTracker::StepText(buffer, step), step.Done() ? DoneColor : UiSkin::TextLight);
        }
    }
    return lines.Height();
}

}  // namespace

float QuestTracker::Draw(float right, float top, float width) {
    const Vec2 origin{right - width, top + Padding};
    // Measured in every pass, not just on repaint, so the caller gets the same height each time.
    // One ready quest with short texts takes 26 + 22 = 48, and 58 with the padding.
    const float listed = List(Quests, _step, Lines(origin, width, false));
    if (listed == 0) return 0;

    const float height = listed + 2 * Padding;
    if (Gui::IsRepaint()) {
        Gui::Fill({origin.X, top, width, height}, {0, 0, 0, 0.55f});
        List(Quests, _step, Lines(origin, width, true));
    }
    return height;
}

// The result is a view of `buffer` and holds only until that is changed or destroyed.
std::string_view QuestTracker::StepText(std::string& buffer, const QuestStepView& step) {
    buffer = step.Done() ? "✓ " : "· ";
    switch (step.Type) {
        case QuestStepType::Kill:
        case QuestStepType::KillBoss:
            Text::AppendFilled(buffer, L10n::T("ui.quest.kill"), {NameIn("monster", step.Target)});
            break;
        case QuestStepType::Collect:
        case QuestStepType::Deliver:
            Text::AppendFilled(buffer, L10n::T("ui.quest.collect"), {ItemCatalog::Name(step.Target)});
            break;
        // Any type not named above is worded as a talk step, but only Talk itself goes without the
        // count below.
        default: Text::AppendFilled(buffer, L10n::T("ui.quest.talk"), {NpcName(step.Target)});
    }
    if (step.Type != QuestStepType::Talk) Text::AppendAll(buffer, {"  ", step.Progress, "/", step.Count});
    return buffer;
}

// "npc_guard_north" first looks for "npc.guard_north.name". If that has no text, the part before
// the next underscore gives "npc.guard.name". An id with no further underscore, such as
// "npc_smith", is looked up again whole, so its key is what shows. An id without the prefix is
// used as a key itself.
const std::string& QuestTracker::NpcName(std::string_view id) {
    constexpr std::string_view Prefix = "npc_";
    if (!id.starts_with(Prefix)) return L10n::T(id);
    id.remove_prefix(Prefix.size());

    static Text::Buffer buffer;
    const std::string_view key = buffer.Concat("npc.", id, ".name");
    const std::string& name = L10n::T(key);
    return name != key ? name : NameIn("npc", id.substr(0, id.find('_')));
}

}  // namespace Tessaril::Client
