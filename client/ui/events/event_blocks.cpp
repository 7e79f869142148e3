/*
 * Turns the JSON screen of an event into a list of blocks, then measures and draws them one at a
 * time. `BlocksOf` does the parsing, so its result is worth keeping between frames; `BlockHeight`
 * and `DrawBlock` work from that list and the event. The caller stacks the blocks: it asks for a
 * height and passes back a rectangle of that height. Errors are contained at two levels, as an
 * unreadable screen gives way to the standard one while an unreadable block becomes one of kind
 * `None`, with height 0.
 */
#include "client/ui/events/event_blocks.h"

#include "base/json.h"
#include "base/log.h"
#include "client/content/l10n.h"
#include "client/ui/common/window.h"
#include "client/ui/events/event_look.h"
#include "platform/gui/event.h"
#include "platform/gui/scopes.h"

namespace Tessaril::Client {
namespace {

using Kind = EventBlock::Kind;

constexpr float LineHeight = 28;
constexpr float QuestsHeading = 34;
constexpr float QuestPitch = 30;
constexpr float TallestBanner = 300;

// Names no texts or pictures, so `ReadBlock` fills in the event's own.
constexpr std::string_view StandardScreen =
    R"([{"type":"banner"},{"type":"title"},{"type":"countdown"},{"type":"text"},{"type":"bonus"},{"type":"quests"}])";

// Entries after the second are ignored: [12, 40, 3] gives the tile 12, 40. Without a tile the
// button is still drawn, but `EventPanel::Follow` does nothing on its press.
std::optional<Vec2Int> ReadTile(const Json& at) {
    const std::vector<Json> numbers = at.IsArray() ? at.Items() : std::vector<Json>();
    if (numbers.size() < 2) return std::nullopt;
    return Vec2Int{numbers[0].Required().Int(), numbers[1].Required().Int()};
}

// An action other than these two gives an empty block, so no button appears that leads nowhere
// known.
EventBlock ReadButton(const Json& block) {
    const std::string action = block["action"].String();
    std::string caption = block["text"].String("ui.event.details");
    if (action == "go_to") return {Kind::GoTo, std::move(caption), ReadTile(block["at"])};
    return action == "open_quests" ? EventBlock{Kind::OpenQuests, std::move(caption)} : EventBlock{};
}

// The argument of `String` is the fallback for a block that leaves the field out. Catching
// `JsonError` here, per block, keeps one bad entry from costing the rest of the screen.
EventBlock ReadBlock(const Json& block, const EventView& event) {
    try {
        const std::string type = block["type"].String();
        if (type == "banner") return {Kind::Banner, block["art"].String(event.Art)};
        if (type == "title") return {Kind::Title, block["text"].String(event.NameKey)};
        if (type == "text") return {Kind::Text, block["text"].String(event.DescriptionKey)};
        if (type == "countdown") return {Kind::Countdown};
        if (type == "bonus") return {Kind::Bonus};
        if (type == "quests") return {Kind::Quests};
        return type == "button" ? ReadButton(block) : EventBlock{};
    } catch (const JsonError&) {
        return {};
    }
}

std::vector<Json> ReadScreen(const EventView& event) {
    try {
        // An event without a screen is read as an empty list, which leads to the standard screen
        // without the warning below.
        const Json screen = Json::Parse(event.Screen.empty() ? "[]" : event.Screen);
        if (!screen.IsArray()) screen.Fail("uma lista");
        return screen.Items();
    } catch (const JsonError& error) {
        Log::Warning("[Tessaril] Tela do evento '{}' ilegível: {}", event.Id, error.what());
        return {};
    }
}

// The result points into `quests` and holds only while that list is unchanged. A null list is
// treated like one without the quest.
const QuestView* FindQuest(const std::vector<QuestView>* quests, std::string_view id) {
    if (!quests) return nullptr;
    const auto found = std::ranges::find(*quests, id, &QuestView::Id);
    return found == quests->end() ? nullptr : &*found;
}

/// "3/5  0/2": only the steps that count something. Valid until the next call.
std::string_view Progress(const QuestView& quest) {
    static std::string text;
    text.clear();
    for (const QuestStepView& step : quest.Steps) {
        // A step that needs a single action has no count worth showing.
        if (step.Count <= 1) continue;
        // Progress beyond the goal is capped: steps at 7 of 5 and 0 of 2 read "5/5  0/2". The
        // separator is left out while the text is still empty.
        Text::AppendAll(text, {text.empty() ? "" : "  ", std::min(step.Progress, step.Count), "/", step.Count});
    }
    return text;
}

/// Valid until the next call.
std::string_view QuestLine(std::string_view id, const QuestView* quest) {
    constexpr std::string_view Pattern = "• {0}   {1}";
    static Text::Buffer key;
    static Text::Buffer line;
    // A quest missing from the log has no name key at hand, so the key is built from the id:
    // "wolves" gives "quest.wolves.name".
    if (!quest) {
        return line.Fill(Pattern, EventLook::TextOf(key.Concat("quest.", id, ".name")), L10n::T("ui.event.quest_todo"));
    }
    return line.Fill(Pattern, EventLook::TextOf(quest->NameKey),
                     quest->Completed ? std::string_view(L10n::T("ui.event.quest_done")) : Progress(*quest));
}

// Must use the same heading and pitch as the `Quests` case of `BlockHeight`: three quests take 34
// + 3 * 30 = 124, with the third line starting at 94.
void DrawQuests(const EventView& event, Rect rect, const std::vector<QuestView>* quests) {
    const Gui::Style style = EventLook::LineStyle();
    UiSkin::FitLabel(Inside(rect, 0, 0, rect.Width, 30), L10n::T("ui.event.quests"), style, UiSkin::Gold);

    Rect line = Inside(rect, 12, QuestsHeading, rect.Width - 12, LineHeight);
    for (const std::string& id : event.Quests) {
        if (Gui::IsVisible(line))
            UiSkin::FitLabel(line, QuestLine(id, FindQuest(quests, id)), style, UiSkin::TextLight);
        // Moves on for lines out of sight too, or the later ones would slide up.
        line.Y += QuestPitch;
    }
}

}  // namespace

std::vector<EventBlock> BlocksOf(const EventView& event) {
    std::vector<Json> screen = ReadScreen(event);
    // Tests the parsed entries, not the finished blocks: a screen made up solely of unknown blocks
    // is not empty and does not bring in the standard one.
    if (screen.empty()) screen = Json::Parse(StandardScreen).Items();

    std::vector<EventBlock> blocks;
    blocks.reserve(screen.size());
    for (const Json& block : screen) blocks.push_back(ReadBlock(block, event));
    return blocks;
}

float BlockHeight(const EventBlock& block, const EventView& event, float width) {
    switch (block.Type) {
        case Kind::Banner: {
            const Texture& art = EventLook::ArtOf(block.Subject);
            // Keeps the picture's proportions up to the limit. At a width of 600, art of 1200 x
            // 400 gets 200, while 1200 x 900 would need 450 and is held at 300.
            return art ? std::min(art.Height() * width / art.Width(), TallestBanner) : 0;
        }
        case Kind::Title: return Gui::MeasureHeight(EventLook::TextOf(block.Subject), EventLook::TitleStyle(), width);
        case Kind::Text: return Gui::MeasureHeight(EventLook::TextOf(block.Subject), EventLook::BodyStyle(), width);
        case Kind::Countdown: return LineHeight;
        case Kind::Bonus: return EventLook::HasBonus(event) ? LineHeight : 0;
        case Kind::Quests: return event.Quests.empty() ? 0 : QuestsHeading + QuestPitch * event.Quests.size();
        case Kind::GoTo:
        // Two more than the button that `DrawBlock` puts inside.
        case Kind::OpenQuests: return 54;
        case Kind::None: break;
    }
    return 0;
}

bool DrawBlock(const EventBlock& block, const EventView& event, Rect rect, const Gui::Style& button,
               const std::vector<QuestView>* quests) {
    using namespace EventLook;
    // Buttons come before the repaint test because a press arrives in other GUI events than the
    // repaint. What follows the test only paints.
    if (block.Type == Kind::GoTo || block.Type == Kind::OpenQuests) {
        return UiSkin::FitButton(Inside(rect, 0, 0, std::min(rect.Width, 360.0f), 52), TextOf(block.Subject), button);
    }
    if (!Gui::IsRepaint()) return false;

    switch (block.Type) {
        case Kind::Banner: Gui::DrawTextureCover(rect, ArtOf(block.Subject)); break;
        case Kind::Title: UiSkin::OutlinedLabel(rect, TextOf(block.Subject), TitleStyle(), UiSkin::Gold); break;
        case Kind::Text: Gui::Label(rect, TextOf(block.Subject), BodyStyle()); break;
        case Kind::Countdown: UiSkin::FitLabel(rect, Countdown(event), LineStyle(), CountdownColor); break;
        case Kind::Bonus: UiSkin::FitLabel(rect, Bonus(event), LineStyle(), {0.7f, 1, 0.7f}); break;
        case Kind::Quests: DrawQuests(event, rect, quests); break;
        default: break;
    }
    return false;
}

}  // namespace Tessaril::Client
