/*
 * Draws the journal window anew in each GUI pass. The tabs are handled first, as a click there
 * changes which quests the pass lists; then the matching quests are gathered, the selection is
 * settled, and the list and the details are drawn from it. `_shown` points into the caller's span,
 * so its entries are good only until Draw returns. The details are laid out downwards: each
 * function takes the y to start at and returns the y for whatever comes next.
 */
#include "client/ui/quests/quest_journal.h"

#include <algorithm>

#include "client/content/item_catalog.h"
#include "client/content/l10n_numbers.h"
#include "client/kit/sound.h"
#include "client/ui/common/rows.h"
#include "client/ui/common/window_text.h"
#include "client/ui/quests/quest_tracker.h"
#include "platform/gui/event.h"

namespace Tessaril::Client {
namespace {

constexpr float ListIndent = 8;

Gui::Style HeadingStyle() {
    return BoldText(18, Gui::Anchor::UpperLeft);
}

Gui::Style SmallStyle() {
    return PlainText(15, Gui::Anchor::UpperLeft);
}

/// Draws a wrapped text, and returns the top of the next one.
float Line(std::string_view text, const Gui::Style& style, Color color, float x, float y, float width) {
    // With no width there is nothing to wrap into, so the line takes no height and the next one
    // starts at the same y.
    if (width <= 0) return y;
    text = UiSkin::Showable(text);
    // A text measuring 18 still gets 22, and the next line starts 24 further down. Longer texts
    // grow by what they measure once wrapped.
    const float height = std::max(22.0f, Gui::MeasureHeight(text, style, width));
    UiSkin::OutlinedLabel({x, y, width, height}, text, style, color);
    return y + height + 2;
}

}  // namespace

void QuestJournal::Draw(std::span<const QuestView> quests, float width, float height, const Gui::Style& button) {
    if (!Open) return;
    const Rect window = Window::Centered(width, height, {980, 680}, {40, 40});
    Window::DrawFrame(window, Inside(window, 30, 16, 500, 42), L10n::T("ui.journal.title"));
    DrawTabs(window, quests);

    // Must come after DrawTabs, so that a click on a tab already lists the other quests in this
    // pass.
    _shown.clear();
    for (const QuestView& quest : quests) {
        if (quest.Completed == _showCompleted) _shown.push_back(&quest);
    }

    // In a window 680 high the list runs from 124 to 590, which leaves 20 free above the close
    // button at 610.
    const Rect list = Inside(window, 30, 124, 310, window.Height - 214);
    if (_shown.empty()) {
        FitParagraph(Inside(list, 6, 6, 298, 80),
                     L10n::T(_showCompleted ? "ui.journal.none_completed" : "ui.journal.none_active"), SmallStyle(),
                     HintColor);
    } else {
        // Settled before the rows, so that the right one is highlighted even after a fallback. A
        // click on a row changes `_selected` while the rows are drawn, but this reference keeps to
        // the earlier quest, so the details follow in the next pass.
        const QuestView& selected = Selected();
        ScrollingRows(list, _scroll, _shown.size(), {.Width = 292, .Height = 56, .Pitch = 62},
                      [this](std::size_t i, Rect row) { DrawRow(row, *_shown[i]); });
        DrawDetails(Inside(window, 364, 124, window.Width - 394, list.Height), selected);
    }

    if (Window::CloseButton({window.Right() - 166, window.Bottom() - 70, 136, 50}, button)) Open = false;
}

// Completed is tested before Ready, here and in StatusColor, so a completed quest reads as
// completed whatever Ready says.
const std::string& QuestJournal::Status(const QuestView& quest) {
    if (quest.Completed) return L10n::T("ui.journal.status_completed");
    return L10n::T(quest.Ready ? "ui.journal.status_ready" : "ui.journal.status_active");
}

Color QuestJournal::StatusColor(const QuestView& quest) {
    if (quest.Completed) return {0.65f, 0.68f, 0.75f};
    return quest.Ready ? Color(0.55f, 1, 0.55f) : Color(1, 0.85f, 0.5f);
}

void QuestJournal::DrawTabs(Rect window, std::span<const QuestView> quests) {
    const auto tab = [&](float x, std::string_view key, bool completed) {
        // Counted over all quests rather than `_shown`, which holds one tab's quests and is filled
        // only later in the pass.
        const auto count = std::ranges::count(quests, completed, &QuestView::Completed);
        // Both captions are written to `_text`, so each tab is drawn before the next caption is
        // built.
        const std::string_view caption = _text.Concat(L10n::T(key), " (", count, ")");
        if (!Window::Tab(Inside(window, x, 66, 220, 44), caption, _showCompleted == completed)) return;
        _showCompleted = completed;
        // With nothing selected, Selected() takes the first quest of the new tab and scrolls its
        // details to the top.
        _selected.reset();
    };
    tab(30, "ui.journal.active", false);
    tab(260, "ui.journal.completed", true);
}

// An empty `_selected` equals no Id, so it ends in the fallback just like a quest that has left
// the tab, for instance by being completed. The fallback is stored through Select, so the next
// pass finds it directly.
const QuestView& QuestJournal::Selected() {
    const auto found = std::ranges::find_if(_shown, [this](const QuestView* quest) { return quest->Id == _selected; });
    if (found != _shown.end()) return **found;
    Select(*_shown.front());
    return *_shown.front();
}

void QuestJournal::Select(const QuestView& quest) {
    _selected = quest.Id;
    // The offset belonged to the quest shown before; the new one starts at its top.
    _detailsScroll = 0;
}

void QuestJournal::DrawRow(Rect row, const QuestView& quest) {
    const bool selected = quest.Id == _selected;
    DrawRowBackground(row, selected);
    UiSkin::FitLabel(Inside(row, 14, 4, 268, 28), L10n::T(quest.NameKey), HeadingStyle(),
                     selected ? UiSkin::Gold : UiSkin::TextLight);
    UiSkin::FitLabel(Inside(row, 14, 28, 268, 22), Status(quest), SmallStyle(), StatusColor(quest));
    if (Sound::Button(row)) Select(quest);
}

// The scroll view needs the height of its content before that content is drawn, so it works with
// the height from the last repaint. After a change of quest, that is the former quest's height
// until the next repaint has measured the new one.
void QuestJournal::DrawDetails(Rect box, const QuestView& quest) {
    if (box.Empty()) return;
    Gui::Fill(box, InkColor.WithAlpha(0.55f));
    // A long quest, or a large interface scale, needs more room than the box has.
    const TouchScroll::View view(box, _detailsScroll, _detailsHeight);
    // The details are only text and take no input, so other passes skip them. The 36 leaves a
    // margin of 18 on both sides: a box 586 wide gives lines of 550.
    if (Gui::IsRepaint()) _detailsHeight = DrawQuest(quest, 18, 12, box.Width - 36);
}

float QuestJournal::DrawQuest(const QuestView& quest, float x, float y, float width) {
    y = Line(L10n::T(quest.NameKey), BoldText(24, Gui::Anchor::UpperLeft), UiSkin::Gold, x, y, width);
    y = Line(Status(quest), SmallStyle(), StatusColor(quest), x, y, width);
    if (!quest.Giver.empty()) {
        y = Line(_text.Fill(L10n::T("ui.journal.giver"), QuestTracker::NpcName(quest.Giver)), SmallStyle(),
                 {0.82f, 0.8f, 0.72f}, x, y, width);
    }
    y += 8;

    const std::string_view key = _text.Concat("quest.", quest.Id, ".desc");
    // L10n::T gives the key back when it has no text for it, so a quest without a description
    // skips the paragraph. `key` lies in `_text`, which must not be written to before this
    // comparison.
    if (const std::string& description = L10n::T(key); description != key) {
        y = Line(description, PlainText(16, Gui::Anchor::UpperLeft), UiSkin::TextLight, x, y, width) + 10;
    }

    y = Line(L10n::T("ui.journal.steps"), HeadingStyle(), UiSkin::Gold, x, y, width);
    y = DrawSteps(quest, x + ListIndent, y, width - ListIndent) + 10;
    y = Line(L10n::T("ui.journal.rewards"), HeadingStyle(), UiSkin::Gold, x, y, width);
    return DrawRewards(quest, x + ListIndent, y, width - ListIndent);
}

float QuestJournal::DrawSteps(const QuestView& quest, float x, float y, float width) {
    for (const QuestStepView& step : quest.Steps) {
        const Color color = step.Done() ? Color(0.6f, 0.75f, 0.6f) : UiSkin::TextLight;
        // `_line` is overwritten by each step, which works because Line is done with the text
        // before the next step begins.
        y = Line(QuestTracker::StepText(_line, step), SmallStyle(), color, x, y, width);
    }
    return y;
}

float QuestJournal::DrawRewards(const QuestView& quest, float x, float y, float width) {
    // Captures `y` by reference, so each reward moves the position on for the one after it.
    const auto reward = [&](std::string_view text) { y = Line(text, SmallStyle(), UiSkin::TextLight, x, y, width); };
    const auto amount = [&](std::string_view key, std::int64_t value) {
        // A quest that gives no experience or no gold gets no line for it, rather than a zero.
        if (value <= 0) return;
        _line = "· ";
        Text::AppendFilled(_line, L10n::T(key), {L10n::Grouped(value)});
        reward(_line);
    };
    amount("ui.journal.xp", quest.RewardXp);
    amount("ui.journal.gold", quest.RewardGold);
    for (const QuestRewardView& item : quest.RewardItems) {
        // All three values are passed either way; the pattern for a guaranteed item just leaves
        // out {2}, the note on chance.
        reward(_text.Fill(item.Guaranteed ? "· {0}× {1}" : "· {0}× {1} {2}", item.Quantity,
                          ItemCatalog::Name(item.ItemId), L10n::T("ui.journal.chance")));
    }
    return y;
}

}  // namespace Tessaril::Client
